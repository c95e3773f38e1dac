#pragma once
// Switches a part of its object on and off on a fixed cycle of the game clock: Target is
// shown for OnTime seconds, then hidden for OffTime, starting Offset seconds into the cycle.
// A hidden part takes no part in physics, so a beam that blinks touches only while it shows.
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Vantorel::Helpers {

class Blinker : public platform::ComponentOf<Blinker> {
 public:
  platform::GameObject* Target = nullptr;
  float OnTime = 1;
  float OffTime = 1;
  float Offset = 0;

  // Whether the part shows at that many seconds into the blinking.
  bool isOnAt(double seconds) const;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  double elapsed_ = 0;
};

}  // namespace Vantorel::Helpers
