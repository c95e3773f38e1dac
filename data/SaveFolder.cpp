/*
 * Carries out whole-file reads, replacements and renames on plain POSIX calls and hands disk
 * failures back as values. A read applies the same file test before and after opening; a write
 * goes through create, write, fsync, close and rename in that order, so the old file is untouched
 * until the new bytes are complete. Error texts are taken from errno, so they are built before any
 * cleanup call. Writes also report their progress to the StepWatch that activeWatch points to, if
 * there is one.
 */
#include "data/SaveFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "data/SaveFileNames.h"

namespace data {

namespace {

// Holds one watch at a time: a newer one replaces the older, and destroying either clears the
// pointer, so their lifetimes should not overlap.
const SaveFolder::StepWatch* activeWatch = nullptr;

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closes the descriptor however the function that opened it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Closes early so that the result can be checked. The exchange leaves -1 behind, which keeps the
  // destructor from closing the same number again after it may have been given to another file.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Why what `info` describes cannot be a save file, or empty if it may be one.
std::string notASaveFile(const std::string& path, const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return path + " is " + kindOf(info.st_mode) + ", not a regular file";
  // The cap itself is allowed: 65536 bytes pass, 65537 do not.
  if (static_cast<std::uintmax_t>(info.st_size) > SaveFolder::kMaxFileBytes)
    return path + " is " + std::to_string(info.st_size) + " bytes, more than a save file's " +
           std::to_string(SaveFolder::kMaxFileBytes);
  return {};
}

// Makes the folder and its parents, as a fresh device has none of them.
bool makeFolders(const std::string& path) {
  if (path.empty()) return true;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const auto slash = path.find_last_of('/');
  // Parents are made first: for "/a/b/c" with only "/a" present, the recursion makes "/a/b" and
  // then this call makes "/a/b/c". A slash at position 0 is the root, which needs no making.
  if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) return false;
  // EEXIST is accepted because another process may have made the folder since the stat above.
  return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take fewer bytes than asked, so the next continues from done; a call
    // interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

SaveFolder::StepWatch::StepWatch(std::function<void(std::string_view)> onStep)
    : onStep_(std::move(onStep)) {
  activeWatch = this;
}

SaveFolder::StepWatch::~StepWatch() { activeWatch = nullptr; }

void SaveFolder::tellWatch(std::string_view step) {
  if (activeWatch) activeWatch->onStep_(step);
}

SaveFolder::ReadResult SaveFolder::read(std::string_view fileName) const {
  using Status = ReadResult::Status;
  if (path_.empty()) return {Status::Missing, {}, {}};
  const std::string path = pathOf(fileName);
  // Judge the kind before opening, so a FIFO or device is never opened at all.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A dangling symbolic link also gives ENOENT here, because stat follows it, and so reads as
    // missing.
    if (errno == ENOENT) return {Status::Missing, {}, {}};
    if (errno == ELOOP) return {Status::Damaged, {}, path + " is a loop of symbolic links"};
    return {Status::Unreadable, {}, systemError("cannot look at " + path)};
  }
  if (std::string fault = notASaveFile(path, info); !fault.empty())
    return {Status::Damaged, {}, fault};
  // Non-blocking in case the name was swapped for a FIFO in between; judged again once open.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.isOpen()) {
    // The file can vanish between the stat and the open; that is still just a missing file.
    if (errno == ENOENT) return {Status::Missing, {}, {}};
    return {Status::Unreadable, {}, systemError("cannot open " + path)};
  }
  // Looks at the file actually opened, whatever the name has come to lead to since the first
  // check.
  if (::fstat(file.get(), &info) != 0)
    return {Status::Unreadable, {}, systemError("cannot look at " + path)};
  if (std::string fault = notASaveFile(path, info); !fault.empty())
    return {Status::Damaged, {}, fault};

  ReadResult result{Status::Read, {}, {}};
  // The extra byte tells a file exactly at the cap from one that has grown past it, without
  // reading any further.
  result.bytes.resize(kMaxFileBytes + 1);
  std::size_t size = 0;
  while (size < result.bytes.size()) {
    const ssize_t n = ::read(file.get(), result.bytes.data() + size, result.bytes.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {Status::Unreadable, {}, systemError("cannot read " + path)};
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > kMaxFileBytes)
    return {Status::Damaged,
            {},
            path + " grew past a save file's " + std::to_string(kMaxFileBytes) +
                " bytes while being read"};
  // Trims the buffer to what was really read, which can differ from the size stat gave if the file
  // changed meanwhile.
  result.bytes.resize(size);
  return result;
}

std::string SaveFolder::writeAtomically(std::string_view fileName,
                                        const std::vector<std::uint8_t>& bytes) const {
  if (path_.empty()) return "no save folder is set";
  if (!makeFolders(path_)) return systemError("cannot make the save folder " + path_);
  const std::string target = pathOf(fileName);
  // The process id keeps two running processes from writing into the same temporary file; one left
  // over under the same id is emptied by O_TRUNC.
  const std::string temporary = pathOf(temporaryName(fileName, ::getpid()));
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.isOpen()) return systemError("cannot create " + temporary);
  // If the watch throws, the temporary file stays, since only the failure branches below unlink
  // it; the descriptor is still closed.
  tellWatch("created");
  // The bytes must be on disk before the rename, or a power cut could leave the real name pointing
  // at incomplete data.
  if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
    // Built before the unlink, which may overwrite errno.
    const std::string error = systemError("cannot write " + temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  // Closing can report a late write error, so it is checked while the old file is still in place.
  if (!file.close()) {
    const std::string error = systemError("cannot finish " + temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  tellWatch("written");
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string error = systemError("cannot replace " + target);
    ::unlink(temporary.c_str());
    return error;
  }
  tellWatch("renamed");
  // Flush the folder so the rename itself is on disk.
  Descriptor folder(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  // The result is not checked: the new file is already in place by now, and the write counts as a
  // success.
  if (folder.isOpen()) ::fsync(folder.get());
  return {};
}

void SaveFolder::removeFile(std::string_view fileName) const {
  if (!path_.empty()) ::unlink(pathOf(fileName).c_str());
}

// Only ENOENT shows that a name is free. Any other error, such as a denied permission, counts as
// taken, so that nothing unseen gets overwritten.
bool SaveFolder::isTaken(std::string_view fileName) const {
  struct stat info {};
  // Anything under the name, even a dangling link or a folder, keeps it taken.
  return ::lstat(pathOf(fileName).c_str(), &info) == 0 || errno != ENOENT;
}

// Only looks and renames nothing: with copies 1 and 2 of "/userdata.save" aside, it gives
// "/userdata.save.corrupt-3".
std::optional<std::string> SaveFolder::freeSetAsideName(std::string_view fileName) const {
  if (path_.empty()) return std::nullopt;
  for (int n = 1; n <= kMaxSetAsideCopies; ++n)
    if (std::string aside = setAsideName(fileName, n); !isTaken(aside)) return aside;
  return std::nullopt;
}

std::optional<std::string> SaveFolder::setAsideDamagedFile(std::string_view fileName) const {
  if (path_.empty()) return std::nullopt;
  for (int n = 1; n <= kMaxSetAsideCopies; ++n) {
    const std::string aside = setAsideName(fileName, n);
    // Checked first because rename would silently replace an ordinary file lying under that name.
    if (isTaken(aside)) continue;
    if (::rename(pathOf(fileName).c_str(), pathOf(aside).c_str()) == 0) return aside;
    // Taken since we looked: try the next number; any other failure is the folder's.
    if (errno != EEXIST && errno != ENOTEMPTY && errno != EISDIR && errno != ENOTDIR)
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> SaveFolder::modificationTime(std::string_view fileName) const {
  if (path_.empty()) return std::nullopt;
  struct stat info {};
  if (::stat(pathOf(fileName).c_str(), &info) != 0) return std::nullopt;
  // Joins whole seconds and nanoseconds: 5 s and 250000000 ns give 5.25.
  return static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec * 1e-9;
}

std::vector<std::string> SaveFolder::entries() const {
  std::vector<std::string> names;
  if (path_.empty()) return names;
  DIR* dir = ::opendir(path_.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    // The leading "/" is added below so that entries can be compared directly with the names in
    // SaveFileNames.h.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back("/" + name);
  }
  ::closedir(dir);
  // readdir promises no order, so sorting makes the listing repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace data
