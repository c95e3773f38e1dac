#pragma once
// A screen shown without what it needs says what is missing and where it comes from, rather
// than failing somewhere inside its opening (the engine logs the error and goes on).
#include <string_view>

namespace screens {

// Throws unless laidOut: the screen's widgets come from its layout builder.
void requireLayout(bool laidOut, std::string_view screen, std::string_view builder);
// Throws unless given: the level run sets the inputs before it shows the screen.
void requireInputs(bool given, std::string_view screen, std::string_view inputs);

}  // namespace screens
