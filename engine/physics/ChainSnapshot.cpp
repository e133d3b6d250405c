/*
 * Records the local poses from an object up to its root and checks them against the present.
 */
#include "engine/physics/ChainSnapshot.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool ChainSnapshot::Matches(const GameObject& from) const {
  std::size_t level = 0;
  for (const GameObject* o = &from; o; o = o->parent(), ++level) {
    if (level == chain_.size() || !chain_[level].Matches(o->transform())) return false;
  }
  // A chain now shorter than the captured one counts as a change too.
  return level == chain_.size();
}

void ChainSnapshot::Capture(const GameObject& from) {
  chain_.clear();
  for (const GameObject* o = &from; o; o = o->parent()) chain_.push_back(Pose::Of(o->transform()));
}

}  // namespace engine
