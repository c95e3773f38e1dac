#pragma once
#include <cstdint>

#include "data/Enums.h"

namespace Vantorel::Models {

// One score of a profile (Score banked, TempScore gained and not yet banked), or one score
// change of an answer option (Score is the change; TempScore is ignored there).
struct PersonalityScore {
  Helpers::PersonalityType PersonalityType = Helpers::PersonalityType::Diligence;
  std::int32_t Score = 0;
  std::int32_t TempScore = 0;

  friend bool operator==(const PersonalityScore&, const PersonalityScore&) = default;
};

}  // namespace Vantorel::Models
