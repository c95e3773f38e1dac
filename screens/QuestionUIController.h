#pragma once
// The multiple-choice screen, with or without a picture.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>
#include <string>
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace Vantorel::Managers {

class QuestionUIController : public platform::ComponentOf<QuestionUIController> {
 public:
  std::string QuestionTitle = {};
  std::int32_t qOrder = 0;
  std::vector<Vantorel::Models::Option> Options = {};
  platform::Picture Image = {};
};

}  // namespace Vantorel::Managers
