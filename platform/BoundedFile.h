#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A text file of lines for testers to read (the analytics journal, the log file) that stays
// small: past maxBytes, its older half goes. Such a file is only an aid, so a write that
// fails is dropped; the folder is made when missing, as a fresh device has none.
class BoundedFile {
 public:
  // An empty path writes nothing.
  BoundedFile(std::string path, std::size_t maxBytes)
      : path_(std::move(path)), maxBytes_(maxBytes) {}

  void appendLine(std::string_view line);
  const std::string& path() const { return path_; }

 private:
  void keepNewestHalf();

  std::string path_;
  std::size_t maxBytes_;
};

}  // namespace platform
