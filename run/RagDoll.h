#pragma once
// A figure that goes limp: after a random time of 1 to 4 s its animation controller is
// switched off, leaving the body to physics.
#include "platform/Component.h"

namespace Vantorel::Managers {

class RagDoll : public platform::ComponentOf<RagDoll> {
 public:
  float time = 0;     // seconds until the controller goes off; drawn at start
  float counter = 0;  // seconds since start

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace Vantorel::Managers
