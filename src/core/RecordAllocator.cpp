/*
 * Hands out blocks in 16-byte steps and keeps freed ones on per-thread lists, where Allocate pops
 * what Free pushed. Both must get the same byte count, or a block could be filed under a class
 * larger than itself.
 */
#include "core/RecordAllocator.h"

#include <array>
#include <new>
#include <vector>

namespace record_allocation {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 512;  // larger blocks go straight to the heap
constexpr std::size_t kKeptPerSize = 64;

// Rounds up: 1 to 16 bytes give class 1, 17 gives 2 and 512 gives 32.
std::size_t SizeClass(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }

// Blocks a thread has freed, by size class; given back to the heap when the thread ends.
struct FreeLists {
  std::array<std::vector<void*>, kLargest / kStep + 1> lists;

  ~FreeLists() {
    for (auto& list : lists) {
      for (void* block : list) ::operator delete(block);
    }
  }
};

FreeLists& Lists() {
  thread_local FreeLists lists;
  return lists;
}

}  // namespace

void* Allocate(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t size = SizeClass(bytes);
  std::vector<void*>& list = Lists().lists[size];
  // Takes the full class size rather than bytes, so a later request of the same class can reuse
  // the block.
  if (list.empty()) return ::operator new(size * kStep);
  void* block = list.back();
  list.pop_back();
  return block;
}

void Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& list = Lists().lists[SizeClass(bytes)];
  if (list.size() >= kKeptPerSize) {
    ::operator delete(block);
    return;
  }
  // Reserving every slot up front means the push_back below never reallocates, so it cannot throw
  // out of this noexcept function.
  if (list.capacity() == 0) {
    try {
      list.reserve(kKeptPerSize);
    } catch (...) {
      ::operator delete(block);
      return;
    }
  }
  list.push_back(block);
}

}  // namespace record_allocation
