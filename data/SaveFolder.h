#pragma once
// The persistent data folder: whole-file reads and crash-safe whole-file writes.
//
// A write never leaves a half-written file: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file; the folder is
// flushed too, so the rename survives a power cut. A failed write leaves the old file as it
// was. A folder with an empty path (an engine given no save folder) holds nothing and takes
// no writes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class SaveFolder {
 public:
  explicit SaveFolder(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The folder joined directly with a file name that begins with "/".
  std::string pathOf(std::string_view fileName) const { return path_ + std::string(fileName); }

  bool exists(std::string_view fileName) const;

  struct ReadResult {
    enum class Status { Read, Missing, Failed } status;
    std::vector<std::uint8_t> bytes;
    std::string error;  // why a read failed
  };
  ReadResult read(std::string_view fileName) const;

  // Replaces the file with bytes, crash-safely. Returns an empty string on success, else
  // what went wrong (the old file is then intact).
  std::string writeAtomically(std::string_view fileName,
                              const std::vector<std::uint8_t>& bytes) const;

  // Deletes the file; a missing file is no error.
  void removeFile(std::string_view fileName) const;

  // Renames a damaged file aside to "<name>.corrupt-N" with the first free N and returns the
  // new file name, or an empty string if even that failed.
  std::string setAsideDamagedFile(std::string_view fileName) const;

  // Seconds since the epoch of the file's last change, if it exists.
  std::optional<double> modificationTime(std::string_view fileName) const;

 private:
  std::string path_;
};

}  // namespace data
