#include "platform/Input.h"

#include "platform/Button.h"
#include "platform/PointerArea.h"

namespace platform {

void Input::pointerDown(PointerArea& area) { queued_.push_back({Event::Kind::Down, &area, {}}); }

void Input::pointerUp(PointerArea& area) { queued_.push_back({Event::Kind::Up, &area, {}}); }

void Input::press(Button& button) { queued_.push_back({Event::Kind::Press, {}, &button}); }

void Input::dispatchQueued() {
  std::vector<Event> batch;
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
        if (auto* button = event.button.get(); button && button->canBePressed())
          button->runActions();
        break;
    }
  }
}

}  // namespace platform
