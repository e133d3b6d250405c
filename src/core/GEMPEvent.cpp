/*
 * Creates, copies and frees the block of handlers behind an event. Both edits first go through
 * Writable, which swaps in a private copy when a dispatch still pins the block, and only then
 * touch the handlers.
 */
#include "core/GEMPEvent.h"

#include <algorithm>
#include <new>

namespace {
constexpr std::uint32_t kFirstCapacity = 4;
}  // namespace

GEMPEvent::List* GEMPEvent::Allocate(std::uint32_t capacity) {
  void* block = ::operator new(sizeof(List) + capacity * sizeof(EventHandler));
  return new (block) List{1, 0, capacity};
}

void GEMPEvent::Free(List* list) { ::operator delete(list); }

void GEMPEvent::Reset() {
  if (list_) Release(list_);
  list_ = nullptr;
}

GEMPEvent::List& GEMPEvent::Writable(std::uint32_t extra) {
  const bool shared = list_ && list_->owners > 1;
  const std::uint32_t size = list_ ? list_->size : 0;
  const std::uint32_t capacity = list_ ? list_->capacity : 0;
  // A copy is made only when the block is pinned or full. Callers ask for 0 or 1 extra, so
  // doubling (4, 8, 16) makes enough room.
  if (!shared && size + extra <= capacity) return *list_;
  List* copy = Allocate(size + extra <= capacity ? capacity : std::max(kFirstCapacity, 2 * capacity));
  if (list_) {
    std::uninitialized_copy(list_->begin(), list_->end(), copy->begin());
    copy->size = size;
    Release(list_);
  }
  list_ = copy;
  return *list_;
}

void GEMPEvent::AddListener(const EventHandler& handler) {
  List& list = Writable(1);
  new (list.end()) EventHandler(handler);
  ++list.size;
}

void GEMPEvent::RemoveListener(const EventHandler& handler) {
  if (!list_) return;
  const auto last =
      std::find(std::make_reverse_iterator(list_->end()), std::make_reverse_iterator(list_->begin()), handler);
  if (last.base() == list_->begin()) return;
  // The base of a reverse match lies one past it: removing A from A, B, A gives base 3 and index
  // 2. An index, unlike an iterator, survives the block swap in Writable.
  const auto index = std::distance(list_->begin(), last.base()) - 1;
  List& list = Writable(0);
  std::copy(list.begin() + index + 1, list.end(), list.begin() + index);
  --list.size;
}
