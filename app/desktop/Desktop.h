#pragma once
// The desktop front end: SDL2 window, OpenGL renderer, mouse and touch input.
//
// Timing:
// - In the window, every second of the wall clock reaches the game clock, and no step is
//   longer than kMaxFrameTime: a frame steps the engine by the real time since the last one,
//   and what goes beyond the cap (a sleep, a stall) is stepped first in frames of the cap,
//   none of them drawn (platform::stepThrough, which lays the widgets out again for the input
//   that woke the window). So a timed wait ends when its time is up, and nothing moves by
//   more than a capped step at once. Frames wait for vsync (not with
//   --frame-stats), and the loop then sleeps out whatever is left of
//   1 / engine.targetFrameRate().
// - Rest: while nothing can change what the next frame shows (platform::FrameDemand.h, and
//   no camera blend under way), the window draws nothing and sleeps until an event or the
//   engine's next due time. Events nothing reads (pointer motion, key releases, text input)
//   are not even queued, so they do not wake it. --draw-every-frame keeps drawing.
// - Screenshots step exactly 1/60 s per frame, so the same arguments give the same picture.
//
// Anti-aliasing: the scene's target (SceneTarget.h) picks multisampling or the edge pass by
// the GPU, and the window logs the choice. Where multisampling was picked, the first 60
// frames are timed; if their median misses kFrameBudget, the edge pass takes over, logged.
// With --frame-stats the window logs its frame times (FrameStats.h).
//
// Keys: Escape quits; F1 opens and closes the debug panel (development builds).
#include "app/core/Options.h"
#include "app/driver/Screenshots.h"

namespace app {

inline constexpr float kMaxFrameTime = 0.1f;
// The time a frame may take to make, with room left in a 60 Hz frame.
inline constexpr double kFrameBudget = 0.012;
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
