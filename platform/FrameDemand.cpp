#include "platform/FrameDemand.h"

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/Input.h"
#include "platform/TweenRunner.h"

namespace platform {

double secondsUntilNextFrame(Engine& engine) {
  if (engine.input().hasQueued() || !engine.mainThread().empty() ||
      !engine.pendingSceneName().empty() || engine.tweens().isPlayingAny())
    return 0;
  bool moving = false;
  engine.visitObjects(false, [&](GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount() && !moving; ++i) {
      const Component& c = object.component(i);
      moving = c.enabled() && !c.isDestroyed() && (!c.hasStarted() || c.isMoving());
    }
    return !moving;
  });
  return moving ? 0 : engine.routines().secondsUntilDue();
}

int stepThrough(Engine& engine, double seconds, float maxStep) {
  int frames = 0;
  double left = seconds;
  for (; left > wholeFrameTime(maxStep); ++frames) {
    engine.step(maxStep);
    left -= wholeFrameTime(maxStep);
  }
  if (static_cast<float>(left) > 0) {
    engine.step(static_cast<float>(left));
    ++frames;
  }
  // A frame forgets the widgets' layout (its objects may be gone); these frames are drawn by
  // no one, so the input that comes next would find no widget at all.
  if (frames > 0) engine.input().layOut();
  return frames;
}

}  // namespace platform
