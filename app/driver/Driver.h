#pragma once
// The headless driver: the game's QA interface. The protocol is in docs/driver.md.
#include <iosfwd>

#include "app/core/Options.h"
#include "app/driver/RunVerdict.h"
#include "app/driver/Screenshots.h"

namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace app {

class TranscriptCheck;

// Runs the game with no window, reading driver commands from options.script (or in) and
// answering each with one JSON line on out; logs go to err. screenshot draws for the
// `screenshot` command (the executable's renderer; without it the command fails). Returns
// the exit status: 0; 1 when the game cannot start or the run failed (see RunVerdict), with
// a one-line summary on err; 2 when a file named by the options cannot be read or written.
int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                TakeScreenshot screenshot = {});

// What a driver run has besides the engine and its streams; each part may be left out.
struct DriverSetup {
  const data::ContentPack* content = nullptr;  // what `content` answers
  TakeScreenshot screenshot;                   // draws for `screenshot`
  std::ostream* log = nullptr;                 // gets each log line as "[level] text"
  std::ostream* record = nullptr;              // gets the transcript of the run
  TranscriptCheck* expected = nullptr;         // compares each answer with a transcript
};

// Answers the commands read from in on an engine that is already set up, until quit or the
// end of input. Writes only answers to out, one JSON object a line, flushed after each.
// The log lines the engine kept from before the run count as the run's. Returns what the
// run found.
RunVerdict runDriver(platform::Engine& engine, std::istream& in, std::ostream& out,
                     const DriverSetup& setup = {});

}  // namespace app
