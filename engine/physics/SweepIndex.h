#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"

namespace engine {

// The resting colliders' boxes sorted along z, so a query looks only at the few boxes whose z
// range can reach it. Tables stand in lines along z, which is what makes z the axis to sort on.
// Boxes much longer than the usual one (the water) would widen every query; they are kept aside
// and tested one by one.
class SweepIndex {
 public:
  using Bounds = BoxCollider::Bounds;

  void Clear();
  void Add(const Bounds& bounds, std::uint32_t key);
  // Call after the last Add and before the first query.
  void Build();

  // Calls found(key) for each box that intersects query.
  template <class Found>
  void Query(const Bounds& query, Found&& found) const {
    for (const Item& item : oversized_) {
      if (item.bounds.Intersects(query)) found(item.key);
    }
    for (auto it = FirstReaching(query.min.z); it != items_.end() && it->bounds.min.z <= query.max.z; ++it) {
      if (it->bounds.Intersects(query)) found(it->key);
    }
  }

  std::size_t size() const { return items_.size() + oversized_.size(); }

 private:
  struct Item {
    Bounds bounds;
    std::uint32_t key;
  };

  std::vector<Item>::const_iterator FirstReaching(float minZ) const;
  void SetOversizedAside();

  std::vector<Item> items_;  // by min.z
  std::vector<Item> oversized_;
  std::vector<float> extents_;  // scratch of SetOversizedAside, kept between builds
  float longest_ = 0;  // the longest z extent among items_
};

}  // namespace engine
