#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/PersonalityScore.h"
#include "platform/Picture.h"

namespace Vantorel::Models {

// One answer option of a stop point.
struct Option {
  bool RewardActive = false;         // chosen only through a rewarded advert
  std::string Title;                 // localization key of the answer
  platform::Picture Emoji;           // emoji screens
  std::int32_t FakeAnswerCount = 0;  // made-up popularity, shown as "12k"
  std::int32_t Move = 0;             // steps moved afterwards: + forward, - back
  Helpers::MoveType MoveType = Helpers::MoveType::Walk;
  std::vector<PersonalityScore> Scores;  // the score changes, one entry per changed score
};

}  // namespace Vantorel::Models
