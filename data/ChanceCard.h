#pragma once
#include <cstdint>

#include "data/Enums.h"

namespace Vantorel::Models {

// One drawn chance card: steps to move or money to add. A Value of 0 has no effect.
struct ChanceCard {
  Helpers::ChanceCardType Type = Helpers::ChanceCardType::GoBack;
  std::int32_t Value = 0;

  friend bool operator==(const ChanceCard&, const ChanceCard&) = default;
};

}  // namespace Vantorel::Models
