/*
 * Serialises, merges and rounds the driver's answers.
 */
#include "app/driver/Json.h"

#include <cmath>

namespace app {

std::string toLine(const Json& answer) {
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendFields(Json& target, const Json& fields) {
  // A key that target already has takes the new value.
  for (const auto& [key, value] : fields.items()) target[key] = value;
}

double rounded(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace app
