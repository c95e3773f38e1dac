#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace data {

// A content pack that cannot be played. Each message names the file, the place in it (a JSON
// pointer) and what is wrong: "chapters/nerd-1.json /StopPoints/3/Move: expected a whole
// number, found a string". what() is every message, one a line.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<std::string> messages);
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace data
