#include "data/SaveFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace data {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Makes the folder and its parents, as a fresh device has none of them.
bool makeFolders(const std::string& path) {
  if (path.empty()) return true;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) return false;
  return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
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

bool SaveFolder::exists(std::string_view fileName) const {
  if (path_.empty()) return false;
  struct stat info {};
  return ::stat(pathOf(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

SaveFolder::ReadResult SaveFolder::read(std::string_view fileName) const {
  if (path_.empty()) return {ReadResult::Status::Missing, {}, {}};
  const std::string path = pathOf(fileName);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {ReadResult::Status::Missing, {}, {}};
    return {ReadResult::Status::Failed, {}, systemError("cannot open " + path)};
  }
  ReadResult result{ReadResult::Status::Read, {}, {}};
  std::uint8_t chunk[16384];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = {ReadResult::Status::Failed, {}, systemError("cannot read " + path)};
      break;
    }
    if (n == 0) break;
    result.bytes.insert(result.bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return result;
}

std::string SaveFolder::writeAtomically(std::string_view fileName,
                                        const std::vector<std::uint8_t>& bytes) const {
  if (path_.empty()) return "no save folder is set";
  if (!makeFolders(path_)) return systemError("cannot make the save folder " + path_);
  const std::string target = pathOf(fileName);
  const std::string temporary = target + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return systemError("cannot create " + temporary);
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
    const std::string error = systemError("cannot write " + temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  }
  if (::close(fd) != 0) {
    const std::string error = systemError("cannot finish " + temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string error = systemError("cannot replace " + target);
    ::unlink(temporary.c_str());
    return error;
  }
  // Flush the folder so the rename itself is on disk.
  const int dir = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void SaveFolder::removeFile(std::string_view fileName) const {
  if (!path_.empty()) ::unlink(pathOf(fileName).c_str());
}

std::string SaveFolder::setAsideDamagedFile(std::string_view fileName) const {
  if (path_.empty()) return {};
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = std::string(fileName) + ".corrupt-" + std::to_string(n);
    if (exists(aside)) continue;
    if (::rename(pathOf(fileName).c_str(), pathOf(aside).c_str()) == 0) return aside;
    return {};
  }
  return {};
}

std::optional<double> SaveFolder::modificationTime(std::string_view fileName) const {
  if (path_.empty()) return std::nullopt;
  struct stat info {};
  if (::stat(pathOf(fileName).c_str(), &info) != 0) return std::nullopt;
  return static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec * 1e-9;
}

}  // namespace data
