#pragma once
// When the engine next needs a frame, for a front end that draws nothing and sleeps while
// nothing can change what the next frame shows.
//
// A frame is needed at once for queued input, work posted to the main thread, a scene load
// or a component start still to come, a routine waiting for the next frame, a playing tween,
// or a component that moves (Component::isMoving: one with an onUpdate of its own unless it
// says it rests, a playing particle effect, a rigid body that gravity or a velocity moves). A
// routine's timed wait is due at a known time. A routine waiting on a condition is not motion: the
// frames that run for other reasons check it.
#include <limits>

namespace platform {

class Engine;

inline constexpr double kNoFrameDue = std::numeric_limits<double>::infinity();

// Game seconds from the engine's time until it needs a frame: 0 for the next frame,
// kNoFrameDue when only input can change anything.
double secondsUntilNextFrame(Engine& engine);

// Runs frames through seconds of game time, none longer than maxStep (as many of maxStep as
// fit, then one of what is left), so the clock gets all of it and due times stay exact while
// no movement sees a longer step, and lays the widgets out again after them for the input
// that follows. Returns the frames run.
int stepThrough(Engine& engine, double seconds, float maxStep);

}  // namespace platform
