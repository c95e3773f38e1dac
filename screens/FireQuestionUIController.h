#pragma once
// The fire screen: put the fire out or walk past it.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class FireQuestionUIController : public platform::ComponentOf<FireQuestionUIController> {
 public:
  std::vector<Vantorel::Models::Option> Options = {};
};

}  // namespace Vantorel::Managers
