#pragma once
// Driver time: the game advances only in whole frames of 1/60 s of game time.
#include "app/driver/Json.h"

namespace platform {
class Engine;
}

namespace app {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;
// One command runs at most an hour of game time, so a typo cannot hang a test run.
inline constexpr long long kMaxFramesPerCommand = 60LL * 60 * kFramesPerSecond;

// Runs count frames and returns the answer fields {"frames": count, "time": game seconds}.
// Throws CommandError naming the frame when the game throws inside one; the frames before
// it stay run.
Json runFrames(platform::Engine& engine, long long count);

}  // namespace app
