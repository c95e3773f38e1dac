/*
 * Steps the engine frame by frame and turns a std::exception from the game into a CommandError
 * that places it: a throw in the third of five frames reads "3 of 5". A count of zero runs
 * nothing.
 */
#include "app/driver/GameClock.h"

#include <exception>
#include <string>

#include "app/driver/Commands.h"
#include "platform/Engine.h"

namespace app {

Json runFrames(platform::Engine& engine, long long count) {
  for (long long i = 0; i < count; ++i) {
    try {
      engine.step(kFrameTime);
    } catch (const std::exception& e) {
      throw CommandError("the game failed in frame " + std::to_string(engine.frameCount()) + " (" +
                         std::to_string(i + 1) + " of " + std::to_string(count) +
                         " for this command): " + e.what());
    }
  }
  return Json{{"frames", count}, {"time", rounded(engine.time())}};
}

}  // namespace app
