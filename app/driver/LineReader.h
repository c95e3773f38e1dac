#pragma once
// Reading driver input a line at a time, with a bound on what one line may cost.
#include <cstddef>
#include <iosfwd>
#include <string>

namespace app {

// A line may hold up to 1 MiB; a longer one is no command a tool would send.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

struct InputLine {
  enum class Kind { Line, TooLong, End };
  Kind kind = Kind::End;
  std::size_t bytes = 0;  // the line's length, without its line end
};

// Reads the next line into text, without its "\n" or "\r\n". A line longer than maxBytes is
// read through to its end but not kept (text is left empty), so it costs no memory.
InputLine readLine(std::istream& in, std::string& text, std::size_t maxBytes = kMaxLineBytes);

}  // namespace app
