#include "engine/physics/SweepIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// A box this many times longer than the median one goes aside.
constexpr float kOversizedFactor = 4;

float ExtentZ(const BoxCollider::Bounds& b) { return b.max.z - b.min.z; }

}  // namespace

void SweepIndex::Clear() {
  items_.clear();
  oversized_.clear();
  longest_ = 0;
}

void SweepIndex::Add(const Bounds& bounds, std::uint32_t key) {
  // A box with a non-finite corner intersects nothing and would break the ordering.
  if (!std::isfinite(bounds.min.z) || !std::isfinite(bounds.max.z)) return;
  items_.push_back({bounds, key});
}

void SweepIndex::SetOversizedAside() {
  if (items_.size() < 2) return;
  extents_.clear();
  for (const Item& item : items_) extents_.push_back(ExtentZ(item.bounds));
  auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
  std::nth_element(extents_.begin(), middle, extents_.end());
  const float limit = *middle * kOversizedFactor;
  auto oversized = [&](const Item& item) { return ExtentZ(item.bounds) > limit; };
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(oversized_), oversized);
  std::erase_if(items_, oversized);
}

void SweepIndex::Build() {
  SetOversizedAside();
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.bounds.min.z < b.bounds.min.z || (a.bounds.min.z == b.bounds.min.z && a.key < b.key);
  });
  longest_ = 0;
  for (const Item& item : items_) longest_ = std::max(longest_, ExtentZ(item.bounds));
}

std::vector<SweepIndex::Item>::const_iterator SweepIndex::FirstReaching(float minZ) const {
  // No item starting before minZ - longest_ can reach minZ.
  const float from = minZ - longest_;
  return std::lower_bound(items_.begin(), items_.end(), from,
                          [](const Item& item, float z) { return item.bounds.min.z < z; });
}

}  // namespace engine
