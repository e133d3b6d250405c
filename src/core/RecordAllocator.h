#pragma once

#include <cstddef>

// Message records travel in a shared block that dies with the last payload holding it; every move
// and landing makes a few. This allocator keeps those blocks on per-thread free lists by size, so
// play in its steady state reuses them instead of going to the heap each time.
namespace record_allocation {

void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

template <class T>
struct RecordAllocator {
  using value_type = T;

  RecordAllocator() noexcept = default;
  template <class U>
  RecordAllocator(const RecordAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

  template <class U>
  friend bool operator==(const RecordAllocator&, const RecordAllocator<U>&) noexcept {
    return true;
  }
};

}  // namespace record_allocation
