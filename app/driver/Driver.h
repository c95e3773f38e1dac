#pragma once
// The headless driver: the game's QA interface. The protocol is in docs/driver.md.
#include <iosfwd>

#include "app/core/Options.h"

namespace data {
class ContentPack;
}
namespace platform {
class Engine;
}

namespace app {

// Runs the game with no window, reading driver commands from options.script (or in) and
// answering each with one JSON line on out; logs go to err. Returns the exit status: 0, or
// non-zero when the script cannot be read or the game cannot start.
int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// Answers the commands read from in on an engine that is already set up, until quit or the
// end of input. Writes only answers to out, one JSON object a line, flushed after each.
// content is the pack the `content` command answers about, if any.
void runDriver(platform::Engine& engine, std::istream& in, std::ostream& out,
               const data::ContentPack* content = nullptr);

}  // namespace app
