/*
 * Registers the two commands that advance the game, both by running whole frames through
 * runFrames.
 */
#include <cmath>

#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/GameClock.h"

namespace app {

void registerTimeCommands(CommandRegistry& commands) {
  commands.add("wait", [](DriverContext& context, const std::string& argument) {
    // The frame limit is turned into seconds here, so an excessive wait is refused before any
    // frame runs.
    const double seconds =
        parseNonNegative(argument, "wait SECONDS", kMaxFramesPerCommand / kFramesPerSecond);
    // Rounded to the nearest frame; less than half a frame runs none.
    return runFrames(context.engine, std::llround(seconds * kFramesPerSecond));
  });
  commands.add("frames", [](DriverContext& context, const std::string& argument) {
    return runFrames(context.engine, parseWholeNumber(argument, "frames N", kMaxFramesPerCommand));
  });
}

}  // namespace app
