#pragma once
// The detention over screen, when the allowance is used up.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class DetentionOverUIController : public platform::ComponentOf<DetentionOverUIController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
};

}  // namespace Vantorel::Managers
