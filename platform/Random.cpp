/*
 * Maps the generator's draws to ranges with fixed arithmetic; all calls share one sequence, so
 * their order matters.
 */
#include "platform/Random.h"

namespace platform {

double Random::unit() {
  // 53 bits from two draws, as exact as a double allows.
  const std::uint64_t high = bits_() >> 5;
  const std::uint64_t low = bits_() >> 6;
  // 27 high and 26 low bits over 2^53 stay below 1.
  return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

float Random::range(float min, float max) {
  const double t = static_cast<double>(bits_()) / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

int Random::range(int min, int max) {
  // An empty range draws nothing, so the sequence does not advance.
  if (max <= min) return min;
  // Widened first, since max - min can overflow int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(unit() * static_cast<double>(span)));
}

}  // namespace platform
