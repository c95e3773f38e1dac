#pragma once
// A strict, quick reader of JSON text: it takes what the JSON grammar allows (UTF-8 and
// escapes checked, numbers that fit a double, an optional byte order mark) and nothing else,
// and tells a handler what it finds, with where each value starts. It never says what is
// wrong: text it refuses is read again by the slower reader that explains (ContentReader.h).
//
// The handler answers false to stop; one that has bool skipsContents() is asked after each
// open whether to go past what the container holds, unread:
//   bool scalar(const ContentValue& value, const char* at);   null, true, false, numbers
//   bool string(std::string_view raw, bool escaped, const char* at);
//   bool key(std::string_view raw, bool escaped);
//   bool openObject(const char* at);   bool closeObject();
//   bool openArray(const char* at);    bool closeArray();
// A raw string is the text between its quotes; unescape gives its value when it has escapes.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "data/ContentValue.h"

namespace data {

// Writes the value of a raw string that the scanner took (its escapes are sound) to out,
// which has room for raw.size() chars; returns the value's length.
std::size_t unescapeJson(std::string_view raw, char* out);

template <class Handler>
class JsonScanner {
 public:
  JsonScanner(std::string_view text, std::size_t maxDepth, Handler& handler)
      : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth), handler_(handler) {}

  // Whether the whole text is one JSON value that the handler took to its end.
  bool scan() {
    if (end_ - at_ >= 3 && at_[0] == '\xEF' && at_[1] == '\xBB' && at_[2] == '\xBF') at_ += 3;
    skipSpace();
    if (!value()) return false;
    while (!open_.empty()) {
      skipSpace();
      if (at_ == end_) return false;
      const bool object = open_.back() == '{';
      if (*at_ == (object ? '}' : ']')) {
        ++at_;
        open_.pop_back();
        first_ = false;
        if (!(object ? handler_.closeObject() : handler_.closeArray())) return false;
        continue;
      }
      if (!first_) {
        if (*at_ != ',') return false;
        ++at_;
        skipSpace();
      }
      first_ = false;
      if (object && !member()) return false;
      if (!value()) return false;
    }
    skipSpace();
    return at_ == end_;
  }

 private:
  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool digit() const { return at_ != end_ && *at_ >= '0' && *at_ <= '9'; }
  void skipDigits() {
    while (digit()) ++at_;
  }

  // A key and its colon.
  bool member() {
    std::string_view raw;
    bool escaped = false;
    if (at_ == end_ || *at_ != '"' || !string(raw, escaped)) return false;
    skipSpace();
    if (at_ == end_ || *at_ != ':') return false;
    ++at_;
    skipSpace();
    return handler_.key(raw, escaped);
  }

  bool value() {
    if (at_ == end_) return false;
    const char* const start = at_;
    switch (*at_) {
      case '{':
      case '[': {
        if (open_.size() >= maxDepth_) return false;
        const char bracket = *at_++;
        open_.push_back(bracket);
        first_ = true;
        const bool taken = bracket == '{' ? handler_.openObject(start) : handler_.openArray(start);
        if constexpr (requires { handler_.skipsContents(); })
          if (taken && handler_.skipsContents()) return skipContents();
        return taken;
      }
      case '"': {
        std::string_view raw;
        bool escaped = false;
        return string(raw, escaped) && handler_.string(raw, escaped, start);
      }
      case 't':
        return literal("true") && handler_.scalar(ContentValue::boolean(true), start);
      case 'f':
        return literal("false") && handler_.scalar(ContentValue::boolean(false), start);
      case 'n':
        return literal("null") && handler_.scalar(ContentValue(), start);
      default:
        return number(start);
    }
  }

  // Goes past the contents of the container just opened and its close, unchecked: a handler
  // may skip parts it has no use for in a text already read once (and is told of the close
  // only). False at the end of the text.
  bool skipContents() {
    for (std::size_t depth = 1; depth > 0;) {
      while (at_ != end_ && !kStructure[static_cast<unsigned char>(*at_)]) ++at_;
      if (at_ == end_) return false;
      const char c = *at_++;
      if (c == '"') {
        for (;;) {
          while (at_ != end_ && !kInString[static_cast<unsigned char>(*at_)]) ++at_;
          if (at_ == end_) return false;
          if (*at_++ == '"') break;
          if (at_ != end_) ++at_;  // the escaped character
        }
      } else if (c == '{' || c == '[') {
        ++depth;
      } else {
        --depth;
      }
    }
    const bool object = open_.back() == '{';
    open_.pop_back();
    first_ = false;
    return object ? handler_.closeObject() : handler_.closeArray();
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::string_view(at_, word.size()) != word)
      return false;
    at_ += word.size();
    return true;
  }

  // From the opening quote to past the closing one.
  bool string(std::string_view& raw, bool& escaped) {
    const char* const start = ++at_;
    for (;;) {
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') break;
      if (c == '\\') {
        escaped = true;
        if (!escape()) return false;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        ++at_;
      } else if (!utf8()) {
        return false;
      }
    }
    raw = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
  }

  bool escape() {
    ++at_;
    if (at_ == end_) return false;
    switch (*at_++) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    const int unit = hex4();
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // the second half of a pair, alone
    if (unit < 0xD800 || unit > 0xDBFF) return unit >= 0;
    if (!literal("\\u")) return false;
    const int low = hex4();
    return low >= 0xDC00 && low <= 0xDFFF;
  }

  // Four hex digits, or -1.
  int hex4() {
    if (end_ - at_ < 4) return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *at_++;
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return -1;
      unit = unit * 16 + d;
    }
    return unit;
  }

  // One character of two to four bytes, well formed (no overlong form, no surrogate, nothing
  // past U+10FFFF).
  bool utf8() {
    const auto lead = static_cast<unsigned char>(*at_);
    std::size_t more = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (static_cast<std::size_t>(end_ - at_) <= more) return false;
    for (std::size_t i = 1; i <= more; ++i) {
      const auto c = static_cast<unsigned char>(at_[i]);
      if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
    }
    at_ += more + 1;
    return true;
  }

  // A whole number without a fraction or exponent is kept whole when it fits 64 bits (signed
  // when negative); any other number is a double, and one too big for a double is refused.
  bool number(const char* start) {
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (!digit()) return false;
    // The digits as one whole number while it is exact in a double, for the quick conversion.
    std::uint64_t digits = 0;
    int counted = 0, scale = 0;
    const auto take = [&](bool fraction) {
      for (; digit(); ++at_) {
        if (counted < kExactDigits) {
          digits = digits * 10 + static_cast<std::uint64_t>(*at_ - '0');
          if (digits != 0) ++counted;
          if (fraction) --scale;
        } else {
          counted = kExactDigits + 1;  // too many to be exact
        }
      }
    };
    if (*at_ == '0')
      ++at_;
    else
      take(false);
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      whole = false;
      ++at_;
      if (!digit()) return false;
      take(true);
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      counted = kExactDigits + 1;  // left to the full conversion
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!digit()) return false;
      skipDigits();
    }
    if (whole) {
      if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, at_, value).ec == std::errc())
          return handler_.scalar(ContentValue::integer(value), start);
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(start, at_, value).ec == std::errc())
          return handler_.scalar(ContentValue::unsignedInteger(value), start);
      }
    }
    double value = 0;
    if (counted <= kExactDigits && -scale < static_cast<int>(std::size(kPowersOfTen))) {
      // An exact whole number divided by an exact power of ten is rounded once, correctly,
      // as the full conversion rounds it.
      value = static_cast<double>(digits) / kPowersOfTen[-scale];
      if (negative) value = -value;
    } else {
      value = toDouble(start);
    }
    return std::isfinite(value) && handler_.scalar(ContentValue::floating(value), start);
  }

  double toDouble(const char* start) const {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    if (std::from_chars(start, at_, value).ec == std::errc()) return value;
#endif
    // Where the quick conversion is missing, or a number comes out too small for it.
    return std::strtod(std::string(start, at_).c_str(), nullptr);
  }

  // The characters that skipping stops at, outside strings and in them.
  static constexpr auto kStructure = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'"', '{', '}', '[', ']'}) stops[c] = true;
    return stops;
  }();
  static constexpr auto kInString = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'"', '\\'}) stops[c] = true;
    return stops;
  }();

  // Digits a double holds exactly (below 2^53), and the powers of ten it holds exactly.
  static constexpr int kExactDigits = 15;
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

  const char* at_;
  const char* const end_;
  const std::size_t maxDepth_;
  Handler& handler_;
  std::string open_;    // the bracket of each open container
  bool first_ = false;  // the open container has nothing in it yet
};

}  // namespace data
