#pragma once
#include <vector>

#include "platform/Weak.h"

namespace platform {

class Button;
class PointerArea;

// Input handed to the engine by a front end or the driver. It is queued and reaches the
// widgets at the start of the next frame, so the game sees input only inside frames.
class Input {
 public:
  void pointerDown(PointerArea& area);
  void pointerUp(PointerArea& area);
  // A press of the button: its actions run if it is still shown and interactable then.
  void press(Button& button);

  // Delivers what was queued before this call (the engine's frame start).
  void dispatchQueued();

 private:
  struct Event {
    enum class Kind { Down, Up, Press } kind;
    Weak<PointerArea> area;
    Weak<Button> button;
  };
  std::vector<Event> queued_;
};

}  // namespace platform
