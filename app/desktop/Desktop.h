#pragma once
// The desktop front end: SDL2 window, OpenGL renderer, mouse and touch input.
//
// Timing:
// - In the window, the engine steps once per drawn frame with the real time since the last
//   frame, capped at kMaxFrameTime, so a stall (a dragged window, a breakpoint) never
//   becomes one huge step. Frames wait for vsync, and the loop then sleeps out whatever is
//   left of 1 / engine.targetFrameRate() (no vsync, or a swap that does not wait).
// - Screenshots step exactly 1/60 s per frame, so the same arguments give the same picture.
//
// Keys: Escape quits; F1 opens and closes the debug panel (development builds).
#include "app/core/Options.h"
#include "app/driver/Screenshots.h"

namespace app {

inline constexpr float kMaxFrameTime = 0.1f;
inline constexpr float kScreenshotFrameTime = 1.0f / 60;

// The game in an SDL2 window drawn with OpenGL. Returns the exit status.
int runDesktop(const Options& options);
// Runs options.frames frames off screen at options.width x options.height and writes what
// the last one drew as a PNG to options.screenshot. Returns the exit status.
int runScreenshot(const Options& options);
// The driver's screenshots: each draws the frame the engine is at off screen, at
// options.width x options.height, as runScreenshot draws its last. The renderer opens at the
// first shot. Each shot shows the live camera's view as it is, as a run's first frame does
// (a camera blend still under way is drawn finished).
TakeScreenshot offscreenScreenshots(const Options& options);

}  // namespace app
