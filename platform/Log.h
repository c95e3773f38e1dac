#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/KeptNewest.h"

namespace platform {

// The engine's log. The newest lines are kept until taken, so tests and the driver can read
// what was logged; a sink (the front end's standard error and log file) sees each line as it
// is written.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };
  // Untaken lines beyond this many go, oldest first, so a long run without readers stays small.
  static constexpr std::size_t kKeptLines = 10000;

  void info(std::string text) { write(Level::Info, std::move(text)); }
  void warning(std::string text) { write(Level::Warning, std::move(text)); }
  void error(std::string text) { write(Level::Error, std::move(text)); }
  void write(Level level, std::string text);

  // The lines written since the last call, led by a warning that says how many older ones
  // were dropped unread, if any were.
  std::vector<Line> takeLines();
  const std::deque<Line>& lines() const { return kept_.items(); }
  void setSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }
  // Makes the sink write each line, the kept ones first, to out and, given a path, to a
  // bounded file there (see BoundedFile.h).
  void echoTo(std::ostream& out, std::string filePath = {});

  static const char* levelName(Level level);
  // "[error] text", as the front ends print a line.
  static std::string formatted(const Line& line);

 private:
  KeptNewest<Line> kept_{kKeptLines};
  std::function<void(const Line&)> sink_;
};

}  // namespace platform
