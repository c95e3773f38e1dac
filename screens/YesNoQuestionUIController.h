#pragma once
// The yes/no screen.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <string>
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace Vantorel::Managers {

class YesNoQuestionUIController : public platform::ComponentOf<YesNoQuestionUIController> {
 public:
  std::string QuestionTitle = {};
  std::vector<Vantorel::Models::Option> Options = {};
  platform::Picture Image = {};
};

}  // namespace Vantorel::Managers
