#pragma once
// The item unlocked screen.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/CharacterItem.h"
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class UnlockedUIController : public platform::ComponentOf<UnlockedUIController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
  const Vantorel::Content::CharacterItem* CharacterItem = nullptr;
};

}  // namespace Vantorel::Managers
