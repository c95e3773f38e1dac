#include "app/driver/Driver.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "app/core/GameSession.h"
#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/StateSnapshot.h"
#include "platform/Engine.h"

namespace app {

namespace {

void writeLogLine(std::ostream& err, const platform::Log::Line& line) {
  err << platform::Log::formatted(line) << '\n';
}

std::string commandList(const CommandRegistry& commands) {
  std::string list;
  for (const auto& name : commands.names()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The answer to one line, or nothing for a blank or comment line. Never throws: whatever
// goes wrong, the game included, becomes an ok:false answer.
std::optional<Json> answerLine(const CommandRegistry& commands, DriverContext& context,
                               const std::string& line) {
  try {
    const std::optional<CommandLine> command = parseCommandLine(line);
    if (!command) return std::nullopt;
    const CommandHandler* handler = commands.find(command->name);
    if (!handler)
      throw CommandError("unknown command \"" + command->name +
                         "\"; the commands are: " + commandList(commands));
    Json answer{{"ok", true}};
    appendFields(answer, (*handler)(context, command->argument));
    return answer;
  } catch (const std::exception& e) {
    return Json{{"ok", false}, {"error", e.what()}};
  } catch (...) {
    return Json{{"ok", false}, {"error", "the game threw something that is not an exception"}};
  }
}

}  // namespace

void runDriver(platform::Engine& engine, std::istream& in, std::ostream& out,
               const data::ContentPack* content) {
  CommandRegistry commands;
  registerDriverCommands(commands);
  SnapshotRegistry snapshot;
  registerSnapshotContributors(snapshot);
  DriverContext context{engine, snapshot, false, content};
  std::string line;
  while (!context.quitRequested && std::getline(in, line)) {
    if (const auto answer = answerLine(commands, context, line))
      out << toLine(*answer) << '\n' << std::flush;
  }
}

int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::ifstream script;
  if (!options.script.empty()) {
    script.open(options.script);
    if (!script) {
      err << "hallpass: cannot read the driver script \"" << options.script << "\"\n";
      return 2;
    }
  }
  std::string error;
  std::unique_ptr<GameSession> session;
  try {
    session = startGameSession(options, error);
  } catch (const std::exception& e) {
    session.reset();
    error = e.what();
  }
  if (!session) {
    err << "hallpass: the game could not start: " << error << '\n';
    return 1;
  }
  platform::Engine& engine = *session->engine;
  // Lines logged while the first scene loaded were kept but not echoed yet.
  for (const auto& line : engine.log().lines()) writeLogLine(err, line);
  engine.log().setSink([&err](const platform::Log::Line& line) { writeLogLine(err, line); });
  runDriver(engine, options.script.empty() ? in : script, out, session->content.get());
  return 0;
}

}  // namespace app
