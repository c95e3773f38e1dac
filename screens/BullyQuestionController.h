#pragma once
// The bully screen: hand over an item or walk back.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/CharacterItem.h"
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class BullyQuestionController : public platform::ComponentOf<BullyQuestionController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
  const Vantorel::Content::CharacterItem* CharacterItem = nullptr;
};

}  // namespace Vantorel::Managers
