#pragma once
#include "app/core/Options.h"

namespace app {

// The game in an SDL2 window drawn with OpenGL. Returns the exit status.
int runDesktop(const Options& options);
// Runs options.frames frames off screen and writes what the last one drew as a PNG.
int runScreenshot(const Options& options);

}  // namespace app
