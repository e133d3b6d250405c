/*
 * Shares one captured pose chain among all users of the same parent, counting them and recycling
 * the record when the last one leaves. Check recaptures a chain that changed and raises its
 * version.
 */
#include "engine/physics/ParentChains.h"

namespace engine {

std::uint32_t ParentChains::Acquire(const GameObject& parent) {
  auto [it, made] = byParent_.try_emplace(&parent, 0);
  if (made) {
    if (free_.empty()) {
      it->second = static_cast<std::uint32_t>(records_.size());
      records_.emplace_back();
    } else {
      it->second = free_.back();
      free_.pop_back();
    }
    Record& record = records_[it->second];
    record.parent = &parent;
    record.chain.Capture(parent);
    record.checkedStep = 0;
    // Raised, not reset, so a recycled record does not repeat the version its last parent had.
    ++record.version;
  }
  ++records_[it->second].users;
  return it->second;
}

void ParentChains::Release(std::uint32_t record) {
  Record& r = records_[record];
  if (--r.users > 0) return;
  byParent_.erase(r.parent);
  free_.push_back(record);
}

std::uint64_t ParentChains::Check(Record& r, const GameObject& parent, std::uint64_t step) {
  r.checkedStep = step;
  if (!r.chain.Matches(parent)) {
    r.chain.Capture(parent);
    ++r.version;
  }
  return r.version;
}

}  // namespace engine
