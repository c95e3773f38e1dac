#include "run/PressHandler.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/PointerArea.h"

namespace Vantorel::IO {

platform::PointerArea& PressHandler::area() const {
  auto* area = gameObject().getComponent<platform::PointerArea>();
  if (!area)
    throw std::logic_error("the press handler on \"" + gameObject().path() +
                           "\" hears presses through a PointerArea on the same object, and "
                           "there is none; add one where the scene builds the press area");
  return *area;
}

void PressHandler::onCreate() {
  auto& pointer = area();
  pointer.onDown = [this] { isPressed = true; };
  pointer.onUp = [this] { isPressed = false; };
  isPressed = pointer.isHeld();
}

void PressHandler::onDestroy() {
  if (auto* pointer = gameObject().getComponent<platform::PointerArea>()) {
    pointer->onDown = nullptr;
    pointer->onUp = nullptr;
  }
}

}  // namespace Vantorel::IO
