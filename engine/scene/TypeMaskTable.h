#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// A small open-addressed map from a dynamic type to the bit mask of what it is. Keyed by the
// address of its type_info, so a lookup is a multiply and a pointer compare; a type seen under two
// addresses (one per shared library) only costs a second entry.
class TypeMaskTable {
 public:
  using Mask = std::uint32_t;

  const Mask* Find(const std::type_info& type) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.type == &type) return &slot.mask;
      if (!slot.type) return nullptr;
    }
  }
  void Insert(const std::type_info& type, Mask mask);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    Mask mask = 0;
  };

  std::size_t SlotOf(const std::type_info& type) const {
    const auto key = reinterpret_cast<std::uintptr_t>(&type);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Grow();

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace engine
