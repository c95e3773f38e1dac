#pragma once
// The detention alert, opened before a punishment is applied.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>

#include "data/Option.h"
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class DetentionAlertUIController : public platform::ComponentOf<DetentionAlertUIController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Models::Option QuestionOption = {};
  std::int32_t qOrder = 0;
};

}  // namespace Vantorel::Managers
