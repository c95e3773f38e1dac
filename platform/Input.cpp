/*
 * Turns pointer presses into queued events for buttons and pointer areas. A press is hit-tested
 * against the last layout and remembered until the same pointer lifts, which decides what is
 * queued; dispatchQueued then delivers it. Widgets are held weakly throughout, so one destroyed
 * along the way is skipped.
 */
#include "platform/Input.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/PointerArea.h"

namespace platform {

namespace {

template <class T>
T* enabledOn(GameObject& object) {
  auto* component = object.getComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

}  // namespace

const std::vector<LaidOutWidget>& Input::layOut() {
  layout_ = layOutWidgets(engine_, screenSize_);
  return layout_;
}

void Input::pointerDown(Vec2 pixel, PointerId pointer) {
  if (held_) return;
  // Set before the hit test, so a press on empty space also keeps other pointers out until it
  // lifts.
  held_ = Held{pointer, pixel, {}, {}};
  GameObject* target = pressTargetAt(layout_, pixel);
  if (!target) return;
  if (auto* button = enabledOn<Button>(*target)) {
    held_->button = button;
  } else if (auto* area = enabledOn<PointerArea>(*target)) {
    // If the area stopped being held meanwhile, the tap falls through and counts as a new press.
    if (walkLatch_ && latched_.get() == area && area->isHeld()) {
      latched_ = {};  // the second tap stops the walk
      queued_.push_back({Event::Kind::Up, area, {}});
      return;
    }
    held_->area = area;
    queued_.push_back({Event::Kind::Down, area, {}});
  }
}

void Input::pointerUp(Vec2 pixel, PointerId pointer) {
  if (!held_ || held_->pointer != pointer) return;
  // Copied because the reset below destroys the original.
  const Held held = *held_;
  held_.reset();
  if (auto* button = held.button.get();
      button && pressTargetAt(layout_, pixel) == &button->gameObject())
    queued_.push_back({Event::Kind::Press, {}, button});
  auto* area = held.area.get();
  if (!area) return;
  if (walkLatch_)
    latched_ = area;  // the finger is lifted, the walk goes on
  else
    queued_.push_back({Event::Kind::Up, area, {}});
}

void Input::setWalkLatch(bool on) {
  if (!on) releaseLatch();
  walkLatch_ = on;
}

void Input::releaseLatch() {
  PointerArea* area = latched_.get();
  // Cleared before the area is told, so a handler that calls back in here finds nothing latched.
  latched_ = {};
  if (area) area->deliverUp();
}

std::optional<Vec2> Input::heldPoint() const {
  if (!held_) return std::nullopt;
  return held_->at;
}

PointerArea* Input::heldArea() const { return held_ ? held_->area.get() : nullptr; }

void Input::dispatchQueued() {
  layout_.clear();
  std::vector<Event> batch;
  // Events queued by the handlers below land in the emptied queue and wait for the next dispatch.
  batch.swap(queued_);
  for (auto& event : batch) {
    switch (event.kind) {
      case Event::Kind::Down:
        if (auto* area = event.area.get()) area->deliverDown();
        break;
      case Event::Kind::Up:
        if (auto* area = event.area.get()) area->deliverUp();
        break;
      case Event::Kind::Press:
        // Asked at delivery, since an earlier event in the batch may have changed the button.
        if (auto* button = event.button.get(); button && button->canBePressed())
          button->runActions();
        break;
    }
  }
}

}  // namespace platform
