#pragma once
// The driver's command table: each command name maps to a handler that does the work and
// returns the answer's data (the fields beside "ok"). New commands are added by a
// register...Commands function listed in DriverCommands.cpp.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/Json.h"
#include "app/driver/Screenshots.h"

namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace app {

class RunVerdict;
class SnapshotRegistry;

// A command that cannot be done; the message becomes the answer's "error".
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  // The whole message; what() stops at a NUL byte that an echoed argument may hold.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// What a handler works on.
struct DriverContext {
  platform::Engine& engine;
  const SnapshotRegistry& snapshot;
  RunVerdict& verdict;
  bool quitRequested = false;
  const data::ContentPack* content = nullptr;  // the run's pack, if one was loaded
  TakeScreenshot screenshot;                   // empty without the executable's renderer
};

// Takes the command's argument (see CommandLine.h); returns a JSON object of answer fields,
// or throws (CommandError or anything the game throws).
using CommandHandler = std::function<Json(DriverContext&, const std::string& argument)>;

class CommandRegistry {
 public:
  // Adds a command. Names are unique: adding one twice is a mistake and throws.
  void add(std::string name, CommandHandler handler);
  // The command's handler, or nullptr.
  const CommandHandler* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, CommandHandler> handlers_;
};

}  // namespace app
