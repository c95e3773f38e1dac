#pragma once
// The class completed screen, which banks the class's gains.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>

#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class ClassCompletedUIController : public platform::ComponentOf<ClassCompletedUIController> {
 public:
  std::int32_t ClassIndex = 0;
  LevelRun* LevelAndCharacterController = nullptr;
};

}  // namespace Vantorel::Managers
