#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/CharacterItem.h"
#include "data/Enums.h"
#include "data/Option.h"
#include "platform/Picture.h"

namespace Vantorel::Content {

// One encounter along a level (content, read only). Step is the distance in steps from the
// previous stop point (from the level's start for the first).
struct StopPoint {
  std::int32_t Step = 0;
  platform::Picture Image;
  platform::GameObject* Object = nullptr;  // template placed at the stop point, or none
  Helpers::StopType StopType = Helpers::StopType::Question;
  std::string QuestionTitle;  // localization key
  std::vector<Models::Option> Options;
  const Content::CharacterItem* CharacterItem = nullptr;
  std::vector<StopPoint> SkipByQuestions;  // the questions of a quiz round
};

}  // namespace Vantorel::Content
