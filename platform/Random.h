#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The game's seeded random numbers. The mapping from the generator's bits to ranges is our
// own, so a seed gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : bits_(seed) {}

  void reseed(std::uint32_t seed) { bits_.seed(seed); }
  // Uniform in [min, max], both ends included.
  float range(float min, float max);
  // Uniform over whole numbers in [min, max): the upper bound is excluded. Returns min when
  // the range is empty.
  int range(int min, int max);
  // Uniform in [0, 1).
  double unit();

 private:
  std::mt19937 bits_;
};

}  // namespace platform
