#pragma once
// The recovery screen, when a score other than the allowance falls to zero.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class RecoverUIController : public platform::ComponentOf<RecoverUIController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
};

}  // namespace Vantorel::Managers
