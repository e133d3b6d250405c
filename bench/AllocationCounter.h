#pragma once

#include <cstdint>

// Counts the bench binary's heap allocations: this binary replaces the global operator new, so
// a benchmark can read how many allocations its timed work made.
class AllocationCounter {
 public:
  static std::uint64_t Count();
  // While on, every allocation writes its call stack to the file named by
  // DICEHOP_ALLOCATION_TRACE (nothing when the variable is unset): where a steady frame allocates.
  static void Trace(bool on);
};
