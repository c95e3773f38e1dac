/*
 * Turns text and numbers into short strings for report pages, each function standing alone and
 * keeping no state.
 */
#include "app/autoplay/HtmlText.h"

#include <cmath>
#include <cstdio>

namespace Vantorel::Autoplay {

std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A count of 0 returns before any rounding, so callers may pass a fraction already divided by
// zero; 0.625 gives "63%".
std::string percent(double fraction, int count) {
  if (count == 0) return "\u2013";
  return std::to_string(static_cast<long long>(std::lround(fraction * 100.0))) + "%";
}

std::string decimal(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // Only a fractional part is trimmed, so "100" keeps its zeros, while -0.04 at one place goes
  // from "-0.0" to "-0" to "0".
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

std::string shortened(std::string_view text, std::size_t letters) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a letter
    // Cuts only when a further letter starts, so text of exactly that length stays whole.
    if (count == letters) return std::string(text.substr(0, i)) + "\u2026";
    ++count;
  }
  return std::string(text);
}

}  // namespace Vantorel::Autoplay
