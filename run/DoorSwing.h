#pragma once
// Swings a door open once its animation controller (on the same object) plays "DoorOpen":
// each leaf's hinge turns about its vertical axis from where it stands to OpenAngle degrees,
// the left one back and the right one forward, easing out over SwingTime seconds.
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Vantorel::Helpers {

class DoorSwing : public platform::ComponentOf<DoorSwing> {
 public:
  platform::GameObject* LeftHinge = nullptr;  // either may be none: a door of one leaf
  platform::GameObject* RightHinge = nullptr;
  float OpenAngle = 100;
  float SwingTime = 1;

  // How far the swing has gone, from 0 (shut) to 1 (open).
  float progress() const { return progress_; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float progress_ = 0;
  float leftShut_ = 0;  // the hinges' turns about y as authored, in degrees
  float rightShut_ = 0;
};

}  // namespace Vantorel::Helpers
