#pragma once
// The heap allocations the calling thread has made so far. The benchmark executable replaces
// the global operator new to count them (AllocationCount.cpp).
#include <cstddef>

namespace bench {

struct Allocations {
  std::size_t count = 0;
  std::size_t bytes = 0;
};

Allocations allocationsSoFar();

}  // namespace bench
