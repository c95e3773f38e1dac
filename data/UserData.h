#pragma once
#include <cstdint>

namespace Vantorel::Models {

// The device-wide saved state, one record per installation. A new record is all zero.
struct UserData {
  std::int32_t KeyCount = 0;
  std::int32_t MoneyAmount = 0;
  bool InAppReviewCompleted = false;
  bool SoundOff = false;
  bool HapticOff = false;
  bool IsGDPRCountry = false;

  friend bool operator==(const UserData&, const UserData&) = default;
};

}  // namespace Vantorel::Models
