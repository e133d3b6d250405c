#pragma once

#include <cstdint>

// Counts the bench binary's heap allocations: this binary replaces the global operator new, so
// a benchmark can read how many allocations its timed work made.
class AllocationCounter {
 public:
  static std::uint64_t Count();
};
