#pragma once
// The emoji screen, and the find-the-different screen.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <string>
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace Vantorel::Managers {

class EmojiQuestionUIController : public platform::ComponentOf<EmojiQuestionUIController> {
 public:
  std::string QuestionTitle = {};
  std::vector<Vantorel::Models::Option> Options = {};
  platform::Picture Image = {};
};

}  // namespace Vantorel::Managers
