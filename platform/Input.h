#pragma once
// Pointer input, handed to the engine by a front end or the driver, and the one place where a
// press is decided. A pointer is a finger or a mouse button; points are screen pixels, origin
// at the top left.
//
// Rules:
// - Points are hit-tested against the widgets of the last layOut(), which is what the player
//   sees; the topmost widget that takes presses wins (see pressTargetAt), and a blocking
//   Image takes a press and passes it on to nothing.
// - A Button is pressed when a pointer goes down and comes up over it; up elsewhere cancels.
// - A PointerArea hears the pointer go down on it, and hears it come up wherever it is
//   lifted.
// - While one pointer is down, other pointers are ignored, down and up.
// - What reaches the widgets is queued and delivered at the start of the next frame, so the
//   game sees input only inside frames.
// - With the walk latch on (off unless set), a tap on a PointerArea stands for a finger that
//   stays down: the area hears the finger go down, and come up only at the next tap on it
//   or when the latch is released (releaseLatch, or the area hidden or destroyed).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/UiLayout.h"
#include "platform/Weak.h"

namespace platform {

class Button;
class Engine;
class PointerArea;

class Input {
 public:
  using PointerId = std::int64_t;

  explicit Input(Engine& engine) : engine_(engine) {}

  // The screen the widgets are laid out for, in pixels; front ends set their drawable size.
  // Until one does, it is the 720x1280 portrait the canvases are made for.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }

  // Lays out the shown widgets at the screen size: a front end does it once for each frame
  // it draws, and draws what it returns. The layout is dropped when the next frame starts,
  // since that frame may destroy what it holds; lay out again after changing the scene
  // between frames, too.
  const std::vector<LaidOutWidget>& layOut();
  const std::vector<LaidOutWidget>& layout() const { return layout_; }

  void pointerDown(Vec2 pixel, PointerId pointer = 0);
  void pointerUp(Vec2 pixel, PointerId pointer = 0);
  bool isPointerDown() const { return held_.has_value(); }
  // Where the pointer that is down went down.
  std::optional<Vec2> heldPoint() const;
  // The area the pointer that is down went down on, while it lives.
  PointerArea* heldArea() const;

  bool walkLatch() const { return walkLatch_; }
  // Turning the latch off releases an area it holds.
  void setWalkLatch(bool on);
  // The area the latch holds down, if any, hears the finger come up now.
  void releaseLatch();
  PointerArea* latchedArea() const { return latched_.get(); }

  // Delivers what was queued before this call (the engine's frame start).
  void dispatchQueued();
  bool hasQueued() const { return !queued_.empty(); }

 private:
  struct Held {
    PointerId pointer;
    Vec2 at;
    Weak<Button> button;
    Weak<PointerArea> area;
  };
  struct Event {
    enum class Kind { Down, Up, Press } kind;
    Weak<PointerArea> area;
    Weak<Button> button;
  };

  Engine& engine_;
  Vec2 screenSize_{720, 1280};
  std::vector<LaidOutWidget> layout_;
  std::optional<Held> held_;
  std::vector<Event> queued_;
  bool walkLatch_ = false;
  Weak<PointerArea> latched_;
};

}  // namespace platform
