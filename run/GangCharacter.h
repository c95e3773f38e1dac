#pragma once
// A member of the gang award: follows the student one unit behind on x, and shows "Walk" on
// the frame after it moved, else "Idle".
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}

namespace Vantorel::Managers {

class Character;

class GangCharacter : public platform::ComponentOf<GangCharacter> {
 public:
  // The student followed; set when the gang award shows.
  Managers::Character* Character = nullptr;
  platform::Vec3 lastPos{0, 0, 0};  // where it was last seen moving
  bool walking = false;
  platform::Animator* animator = nullptr;  // its own, with "Walk" and "Idle"

  void PlayStart() {}
  // Moves to one unit behind Character on x, keeping its own y and z; nothing without one.
  void moveBehindCharacter();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace Vantorel::Managers
