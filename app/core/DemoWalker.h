#pragma once
#include "platform/Component.h"

namespace platform {
class Slider;
class Text;
class PointerArea;
}  // namespace platform

namespace app {

// Walks the demo's student along x while the press area is held, and counts presses of the
// demo's button.
class DemoWalker : public platform::ComponentOf<DemoWalker> {
 public:
  platform::PointerArea* pressArea = nullptr;
  platform::Text* counterText = nullptr;
  platform::Slider* progress = nullptr;
  float speed = 2.2f;
  float trackLength = 10;

  void countPress();
  int presses() const { return presses_; }
  // The student walks only while the press area is held.
  bool isMoving() const override;

 protected:
  void onUpdate() override;

 private:
  int presses_ = 0;
};

}  // namespace app
