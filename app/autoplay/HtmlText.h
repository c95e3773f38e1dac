#pragma once
// Text for HTML and SVG pages: every string that comes from content or a record goes through
// escapeHtml before it is written, so a title with "<" or "&" reads as written.
#include <string>
#include <string_view>

namespace Vantorel::Autoplay {

// The text with &, <, >, " and ' written as character references.
std::string escapeHtml(std::string_view text);

// A fraction as a whole percentage ("62%"); "–" for a share of nothing (count 0).
std::string percent(double fraction, int count = 1);

// A number with at most `decimals` places, trailing zeros dropped ("3.5", "12").
std::string decimal(double value, int decimals = 1);

// At most `letters` characters (counting UTF-8 sequences as one), with "…" when cut.
std::string shortened(std::string_view text, std::size_t letters);

}  // namespace Vantorel::Autoplay
