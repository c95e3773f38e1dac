#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The engine's log. Every line is kept until taken, so tests and the driver can read what
// was logged; a sink (the front end's standard error) sees each line as it is written.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  void info(std::string text) { write(Level::Info, std::move(text)); }
  void warning(std::string text) { write(Level::Warning, std::move(text)); }
  void error(std::string text) { write(Level::Error, std::move(text)); }
  void write(Level level, std::string text);

  // The lines written since the last call.
  std::vector<Line> takeLines();
  const std::vector<Line>& lines() const { return lines_; }
  void setSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }

  static const char* levelName(Level level);

 private:
  std::vector<Line> lines_;
  std::function<void(const Line&)> sink_;
};

}  // namespace platform
