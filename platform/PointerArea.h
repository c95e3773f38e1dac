#pragma once
#include <functional>

#include "platform/Component.h"

namespace platform {

// A widget area that reports a finger (or mouse button) going down and up on it. Hiding a
// held area reports the finger up, so no press stays stuck while the area cannot hear it.
class PointerArea : public ComponentOf<PointerArea> {
 public:
  PointerArea() = default;
  PointerArea(const PointerArea& other) : ComponentOf(other) {}

  std::function<void()> onDown;
  std::function<void()> onUp;
  bool isHeld() const { return held_; }

  void deliverDown();
  void deliverUp();

 protected:
  void onDisable() override { deliverUp(); }

 private:
  bool held_ = false;
};

}  // namespace platform
