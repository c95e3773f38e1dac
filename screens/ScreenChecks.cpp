/*
 * Turns an unmet precondition into a std::logic_error whose text names the screen and what to do
 * about it; when the flag is true, the checks return without building any text.
 */
#include "screens/ScreenChecks.h"

#include <stdexcept>
#include <string>

namespace screens {

void requireLayout(bool laidOut, std::string_view screen, std::string_view builder) {
  if (!laidOut)
    throw std::logic_error(std::string(screen) +
                           " lacks the widgets of its layout; build it with " +
                           std::string(builder) + " (screens/ScreenLayouts.h)");
}

void requireInputs(bool given, std::string_view screen, std::string_view inputs) {
  if (!given)
    throw std::logic_error(std::string(screen) + " opened without its inputs: set " +
                           std::string(inputs) + " before showing it");
}

}  // namespace screens
