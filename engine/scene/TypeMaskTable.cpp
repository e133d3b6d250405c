#include "engine/scene/TypeMaskTable.h"

#include <utility>

namespace engine {

void TypeMaskTable::Insert(const std::type_info& type, Mask mask) {
  // Half full at most, so a miss ends on an empty slot within a step or two.
  if (2 * (size_ + 1) > slots_.size()) Grow();
  std::size_t i = SlotOf(type);
  while (slots_[i].type && slots_[i].type != &type) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].type) ++size_;
  slots_[i] = {&type, mask};
}

void TypeMaskTable::Grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : 2 * slots_.size()));
  shift_ = 64;
  for (std::size_t n = slots_.size(); n > 1; n >>= 1) --shift_;
  size_ = 0;
  for (const Slot& slot : old) {
    if (slot.type) Insert(*slot.type, slot.mask);
  }
}

}  // namespace engine
