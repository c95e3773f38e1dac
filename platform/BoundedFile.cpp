/*
 * Appends lines to a file and, when it grows past its limit, rewrites it with the newer half of
 * its lines.
 */
#include "platform/BoundedFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::ofstream openForAppend(const std::string& path) {
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // The first open fails when the folder is missing; only then is the folder made and the open
  // tried again.
  if (out) return out;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return std::ofstream(path, std::ios::app | std::ios::binary);
}

}  // namespace

void BoundedFile::appendLine(std::string_view line) {
  if (path_.empty()) return;
  {
    std::ofstream out = openForAppend(path_);
    if (!out) return;
    out << line << '\n';
    if (static_cast<std::size_t>(out.tellp()) <= maxBytes_) return;
  }
  // The block above has closed the append stream, so its line is on file before the file is read
  // back.
  keepNewestHalf();
}

void BoundedFile::keepNewestHalf() {
  std::ifstream in(path_, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  in.close();
  std::ofstream out(path_, std::ios::trunc | std::ios::binary);
  // The halving counts lines, not bytes: of 5 lines the first 2 go, and a single line is kept
  // whatever its length.
  for (std::size_t i = lines.size() / 2; i < lines.size(); ++i) out << lines[i] << '\n';
}

}  // namespace platform
