#pragma once
// The press area of the corridor: held while a finger is down on it. It listens to the
// PointerArea on its own object, which reports the finger up also when the area is hidden.
#include "platform/Component.h"

namespace platform {
class PointerArea;
}

namespace Vantorel::IO {

class PressHandler : public platform::ComponentOf<PressHandler> {
 public:
  bool isPressed = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  platform::PointerArea& area() const;
};

}  // namespace Vantorel::IO
