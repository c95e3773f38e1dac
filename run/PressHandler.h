#pragma once
// The press area of the corridor: held while a finger is down on it.
#include "platform/Component.h"

namespace Vantorel::IO {

class PressHandler : public platform::ComponentOf<PressHandler> {
 public:
  bool isPressed = false;
};

}  // namespace Vantorel::IO
