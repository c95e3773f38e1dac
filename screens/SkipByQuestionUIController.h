#pragma once
// The skip-by quiz round.
// The level run sets the inputs below, then shows the screen's object; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>
#include <string>
#include <vector>

#include "data/StopPoint.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class SkipByQuestionUIController : public platform::ComponentOf<SkipByQuestionUIController> {
 public:
  std::string Title = {};
  std::int32_t qOrder = 0;
  std::vector<Vantorel::Content::StopPoint> Questions = {};
};

}  // namespace Vantorel::Managers
