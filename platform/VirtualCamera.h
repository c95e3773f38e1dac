#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ReferenceMap.h"

namespace platform {

// A virtual camera. The live one (CameraBrain) is what the front end draws through. With a
// follow target the camera stands at the target's position plus followOffset; otherwise at
// its own object's position. With a look-at target it looks at the target's position plus
// lookOffset; otherwise along its object's forward axis.
class VirtualCamera : public ComponentOf<VirtualCamera> {
 public:
  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

  GameObject* follow = nullptr;
  GameObject* lookAt = nullptr;
  Vec3 followOffset{0, 2, -5};
  Vec3 lookOffset{0, 1, 0};
  float fieldOfView = 50;

  Vec3 eyePosition() const;
  Vec3 targetPosition() const;

  void remapReferences(ReferenceMap& map) override {
    map(follow);
    map(lookAt);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int priority_ = 10;
};

}  // namespace platform
