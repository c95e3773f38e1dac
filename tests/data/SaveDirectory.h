/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#pragma once
// A fresh temporary save folder for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

class SaveDirectory {
 public:
  SaveDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hallpass-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~SaveDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would name the same folder and delete it while the other still uses it.
  SaveDirectory(const SaveDirectory&) = delete;

  const std::string& path() const { return path_; }
  // Joins without a separator, so name must begin with a slash.
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

}  // namespace testing_support
