#pragma once
// The award screen: a banked score reached its award point.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include "data/Enums.h"
#include "platform/Component.h"
#include "screens/LevelRun.h"

namespace Vantorel::Managers {

class PersonalityUnlockedUIController
    : public platform::ComponentOf<PersonalityUnlockedUIController> {
 public:
  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Helpers::PersonalityType PersonalityType =
      Vantorel::Helpers::PersonalityType::Diligence;
  platform::GameObject* AwardContainer = nullptr;
};

}  // namespace Vantorel::Managers
