/*
 * Turns lines of text into game commands and the results into JSON answers. runHeadless opens the
 * script, expected transcript and record files, starts the session and passes them to runDriver,
 * which reads one line at a time, has answerLine find and run the handler, and writes the answer
 * before reading on. The same answer then goes to the verdict, the record and the transcript
 * check. Log lines reach the verdict through LogSinkScope meanwhile, and the verdict decides
 * between exit status 0 and 1.
 */
#include "app/driver/Driver.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "app/core/GameSession.h"
#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/LineReader.h"
#include "app/driver/StateSnapshot.h"
#include "app/driver/Transcript.h"
#include "platform/Engine.h"

namespace app {

namespace {

void writeLogLine(std::ostream& err, const platform::Log::Line& line) {
  err << platform::Log::formatted(line) << '\n';
}

// Joins the registered names for the unknown-command error; the first gets no separator, so names
// a and b give "a, b".
std::string commandList(const CommandRegistry& commands) {
  std::string list;
  for (const auto& name : commands.names()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

Json failure(const std::string& message) { return Json{{"ok", false}, {"error", message}}; }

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
    // "ok" goes in first so that it leads the line. If the handler throws, this partial answer is
    // dropped and failure() builds a fresh one.
    Json answer{{"ok", true}};
    appendFields(answer, (*handler)(context, command->argument));
    return answer;
  } catch (const CommandError& e) {
    return failure(e.message());
  } catch (const std::exception& e) {
    return failure(e.what());
  } catch (...) {
    return failure("the game threw something that is not an exception");
  }
}

Json tooLongAnswer(std::size_t bytes) {
  return failure("the line holds " + std::to_string(bytes) + " bytes, more than the " +
                 std::to_string(kMaxLineBytes) + " (1 MiB) a line may hold; it was skipped unread");
}

// The engine's log goes to the run for as long as the run lasts.
class LogSinkScope {
 public:
  // Replays the kept lines before setSink, since sink is moved from there and earlier lines must
  // be heard before later ones.
  LogSinkScope(platform::Log& log, std::function<void(const platform::Log::Line&)> sink)
      : log_(log) {
    for (const auto& line : log.lines()) sink(line);  // kept from before the run
    log.setSink(std::move(sink));
  }
  LogSinkScope(const LogSinkScope&) = delete;
  // The sink refers to locals of runDriver while the engine outlives the run, so it must come off
  // the log before they go; runDriver declares its scope after verdict, so this runs first.
  ~LogSinkScope() { log_.setSink(nullptr); }

 private:
  platform::Log& log_;
};

}  // namespace

RunVerdict runDriver(platform::Engine& engine, std::istream& in, std::ostream& out,
                     const DriverSetup& setup) {
  CommandRegistry commands;
  registerDriverCommands(commands);
  SnapshotRegistry snapshot;
  registerSnapshotContributors(snapshot);
  RunVerdict verdict;
  DriverContext context{engine, snapshot, verdict, false, setup.content, setup.screenshot};
  const LogSinkScope logScope(engine.log(), [&](const platform::Log::Line& line) {
    if (setup.log) writeLogLine(*setup.log, line);
    verdict.noteLogLine(line);
  });
  std::string text;
  // Blank and comment lines advance lineNumber too, so the numbers match the input's own lines. A
  // quit ends the loop only after its answer has been written and checked.
  for (std::size_t lineNumber = 1; !context.quitRequested; ++lineNumber) {
    const InputLine line = readLine(in, text);
    if (line.kind == InputLine::Kind::End) break;
    Json command = nullptr;  // a line too long to read is not kept
    std::optional<Json> answer;
    if (line.kind == InputLine::Kind::TooLong) {
      answer = tooLongAnswer(line.bytes);
    } else {
      command = std::string(trimmed(text));
      answer = answerLine(commands, context, text);
    }
    if (!answer) continue;
    out << toLine(*answer) << '\n' << std::flush;
    verdict.noteAnswer(lineNumber, command.is_string() ? command.get<std::string>() : "", *answer);
    const std::string entry = transcriptLine(command, *answer);
    if (setup.record) *setup.record << entry << '\n' << std::flush;
    if (setup.expected) {
      // Parsed back from the written entry, so the check sees values in the form a transcript file
      // gives them.
      const Json written = Json::parse(entry);
      verdict.noteDifference(setup.expected->check(
          lineNumber, written["command"], written["answer"], engine.frameCount(), engine.time()));
    }
  }
  if (setup.expected) verdict.noteDifference(setup.expected->finish());
  return verdict;
}

int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                TakeScreenshot screenshot) {
  std::ifstream script;
  if (!options.script.empty()) {
    script.open(options.script);
    if (!script) {
      err << "hallpass: cannot read the driver script \"" << options.script << "\"\n";
      return 2;
    }
  }
  std::optional<TranscriptCheck> expected;
  if (!options.expect.empty()) {
    // This stream closes before the record file is opened and truncated, so one path can serve as
    // both expected and recorded transcript.
    std::ifstream transcript(options.expect);
    if (!transcript) {
      err << "hallpass: cannot read the transcript \"" << options.expect << "\"\n";
      return 2;
    }
    try {
      expected.emplace(readTranscript(transcript, options.expect));
    } catch (const std::exception& e) {
      err << "hallpass: " << e.what() << '\n';
      return 2;
    }
  }
  std::ofstream record;
  if (!options.record.empty()) {
    record.open(options.record, std::ios::trunc);
    if (!record) {
      err << "hallpass: cannot write the transcript to \"" << options.record << "\"\n";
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
  // DriverSetup borrows plain pointers; session, record and expected are locals here and outlive
  // the call to runDriver.
  DriverSetup setup;
  setup.content = session->content.get();
  setup.screenshot = std::move(screenshot);
  setup.log = &err;
  setup.record = record.is_open() ? &record : nullptr;
  setup.expected = expected ? &*expected : nullptr;
  const RunVerdict verdict =
      runDriver(*session->engine, options.script.empty() ? in : script, out, setup);
  // A failed write stays marked on the stream, so one test after the run covers every entry. It
  // comes before the verdict, whose summary is then not printed.
  if (record.is_open() && !record) {
    err << "hallpass: the transcript could not be written to \"" << options.record << "\"\n";
    return 1;
  }
  if (!verdict.passed()) {
    err << "hallpass: " << verdict.summary() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
