// Counting replacements of the global operator new and delete, per thread so that other
// threads' work does not show in a benchmark and the count costs no atomic operation.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bench::Allocations allocations;
}

bench::Allocations bench::allocationsSoFar() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations.count;
  allocations.bytes += size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
