#pragma once
// JSON as the driver writes it: keys in the order they were added, so "ok" comes first.
#include <nlohmann/json.hpp>
#include <string>

namespace app {

using Json = nlohmann::ordered_json;

// One answer as a single line of text. UTF-8 stays as it is; bytes that are not valid UTF-8
// become U+FFFD rather than failing the answer.
std::string toLine(const Json& answer);

// Adds the fields of an object to target, after the fields it has.
void appendFields(Json& target, const Json& fields);

// A game quantity (time in seconds, a slider value) rounded to the millionth, so that 60
// frames read as 1.0 rather than as float noise.
double rounded(double value);

}  // namespace app
