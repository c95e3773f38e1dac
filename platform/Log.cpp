#include "platform/Log.h"

namespace platform {

namespace {
// Beyond this many untaken lines the oldest go, so a long run without readers stays small.
constexpr std::size_t kMaxKeptLines = 10000;
}  // namespace

void Log::write(Level level, std::string text) {
  if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin());
  lines_.push_back({level, std::move(text)});
  if (sink_) sink_(lines_.back());
}

std::vector<Log::Line> Log::takeLines() {
  std::vector<Line> taken;
  taken.swap(lines_);
  return taken;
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

}  // namespace platform
