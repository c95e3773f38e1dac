#pragma once
// The persistent data folder: guarded whole-file reads and crash-safe whole-file writes.
//
// A write never leaves a half-written file: the bytes go to a temporary file
// "<name>.tmp-<pid>" in the same folder, which is flushed to disk and then renamed over the
// old file; the folder is flushed too, so the rename survives a power cut. A failed write
// leaves the old file as it was; a write cut short by a kill may leave its temporary file,
// which the game data store clears when it opens the folder.
//
// A read never blocks and never takes more than kMaxFileBytes: a name that holds no regular
// file (a FIFO, a device, a folder), or a file past the cap, reads as damaged without its
// bytes being read. Symbolic links are followed (a save folder may be linked together by
// hand) and what they lead to is judged the same way.
//
// A folder with an empty path (an engine given no save folder) holds nothing and takes no
// writes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class SaveFolder {
 public:
  // Real save files are about 1.4 KB; nothing this large is one.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  // How many damaged copies of one file may lie aside.
  static constexpr int kMaxSetAsideCopies = 999;

  explicit SaveFolder(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The folder joined directly with a file name that begins with "/".
  std::string pathOf(std::string_view fileName) const { return path_ + std::string(fileName); }

  struct ReadResult {
    // Damaged: what lies under the name cannot be a save file (not a regular file, past the
    // cap, a link loop); it may be moved aside. Unreadable: a file is there but the system
    // refuses its bytes (permission denied, an I/O error); it may be sound, so it must stay.
    enum class Status { Read, Missing, Damaged, Unreadable } status;
    std::vector<std::uint8_t> bytes;
    std::string error;  // why it is damaged or unreadable
  };
  ReadResult read(std::string_view fileName) const;

  // Replaces the file with bytes, crash-safely. Returns an empty string on success, else
  // what went wrong (the old file is then intact).
  std::string writeAtomically(std::string_view fileName,
                              const std::vector<std::uint8_t>& bytes) const;

  // Deletes the file (never a folder); a missing file is no error.
  void removeFile(std::string_view fileName) const;

  // "<name>.corrupt-N" for the first N under which nothing lies, if any is left.
  std::optional<std::string> freeSetAsideName(std::string_view fileName) const;
  // Renames a damaged file aside to a free "<name>.corrupt-N", trying the next N where one
  // fails, and returns the new name; nullopt when none worked (the file is where it was).
  std::optional<std::string> setAsideDamagedFile(std::string_view fileName) const;

  // Seconds since the epoch of the file's last change, if it exists.
  std::optional<double> modificationTime(std::string_view fileName) const;

  // The names ("/" + name) of the entries directly in the folder, sorted; none if it cannot
  // be listed.
  std::vector<std::string> entries() const;

  // For tests of a save cut short: while a watch lives, each write tells it every step that
  // changes the disk ("created", "written", "renamed"); throwing from it ends the write
  // right there, as a kill would.
  class StepWatch {
   public:
    explicit StepWatch(std::function<void(std::string_view step)> onStep);
    ~StepWatch();
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

   private:
    std::function<void(std::string_view)> onStep_;
    friend class SaveFolder;
  };

 private:
  bool isTaken(std::string_view fileName) const;
  static void tellWatch(std::string_view step);

  std::string path_;
};

}  // namespace data
