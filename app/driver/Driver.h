#pragma once
#include <iosfwd>

#include "app/core/Options.h"

namespace app {

// Runs the game with no window, reading driver commands from options.script (or in) and
// answering each with one JSON line on out; logs go to err. Returns the exit status.
int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
