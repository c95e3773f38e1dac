#include "app/driver/LineReader.h"

#include <istream>

namespace app {

InputLine readLine(std::istream& in, std::string& text, std::size_t maxBytes) {
  using Traits = std::istream::traits_type;
  text.clear();
  std::streambuf* buffer = in.rdbuf();
  InputLine line;
  bool readAny = false;
  int last = 0;
  for (int c = buffer->sbumpc(); c != Traits::eof(); c = buffer->sbumpc()) {
    readAny = true;
    if (c == '\n') break;
    last = c;
    // One byte past the bound is kept: it may be the '\r' of "\r\n".
    if (++line.bytes <= maxBytes + 1) text.push_back(Traits::to_char_type(c));
  }
  if (!readAny) {
    in.setstate(std::ios::eofbit);
    return line;
  }
  if (last == '\r') {
    --line.bytes;
    text.pop_back();
  }
  line.kind = InputLine::Kind::Line;
  if (line.bytes > maxBytes) {
    line.kind = InputLine::Kind::TooLong;
    text.clear();
  }
  return line;
}

}  // namespace app
