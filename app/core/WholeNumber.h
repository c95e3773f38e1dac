#pragma once
// A command-line number: the whole text must be a decimal integer within [min, max].
#include <stdexcept>
#include <string>

namespace app {

inline bool parseWholeNumber(const std::string& text, long long min, long long max,
                             long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size() && out >= min && out <= max;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace app
