/*
 * Keeps each written line in a bounded buffer of the newest ones and passes it to the sink if one
 * is set; echoTo builds a sink that writes to a stream and a file.
 */
#include "platform/Log.h"

#include <memory>
#include <ostream>

#include "platform/BoundedFile.h"

namespace platform {

namespace {
constexpr std::size_t kLogFileBytes = 512 * 1024;
}  // namespace

void Log::write(Level level, std::string text) {
  kept_.push({level, std::move(text)});
  if (sink_) sink_(kept_.items().back());
}

std::vector<Log::Line> Log::takeLines() {
  const std::size_t dropped = kept_.dropped();
  std::vector<Line> taken = kept_.take();
  if (dropped > 0)
    taken.insert(taken.begin(),
                 Line{Level::Warning, std::to_string(dropped) +
                                          " older log lines were dropped unread; only the newest " +
                                          std::to_string(kKeptLines) + " are kept"});
  return taken;
}

void Log::echoTo(std::ostream& out, std::string filePath) {
  auto file = std::make_shared<BoundedFile>(std::move(filePath), kLogFileBytes);
  // The sink holds out by reference, so out must outlive it; the file is shared because
  // std::function needs captures it can copy.
  setSink([&out, file](const Line& line) {
    const std::string text = formatted(line);
    out << text << '\n';
    file->appendLine(text);
  });
  // The kept lines are replayed, not taken, so takeLines() still returns them afterwards.
  for (const Line& line : kept_.items()) sink_(line);
}

const char* Log::levelName(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "info";
}

std::string Log::formatted(const Line& line) {
  return std::string("[") + levelName(line.level) + "] " + line.text;
}

}  // namespace platform
