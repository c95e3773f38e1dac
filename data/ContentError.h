#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace data {

// One finding about a content pack: the file, the place in it (a JSON pointer, empty for the
// whole file) and what is wrong. An error makes the pack unplayable; a warning is advice for
// its writer.
struct ContentFault {
  enum class Severity { Error, Warning };
  Severity severity = Severity::Error;
  std::string file;
  std::string pointer;
  std::string message;
  std::size_t line = 0;  // of the place in the file; 0 when not known

  bool isError() const { return severity == Severity::Error; }
  // "chapters/nerd-1.json:/StopPoints/3/Move: error: expected a whole number, found ..."
  std::string text() const;
};

// A content pack that cannot be played: its errors (warnings are left out). what() is every
// error's text, one a line.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<ContentFault> errors);
  const std::vector<ContentFault>& errors() const { return errors_; }
  // The errors' texts.
  std::vector<std::string> messages() const;

 private:
  std::vector<ContentFault> errors_;
};

}  // namespace data
