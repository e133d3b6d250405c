#pragma once

#include <cstring>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject;

// The local pose of one transform, to tell later whether it moved. Compared bit for bit: cheaper
// than float comparison, and a difference only in the sign of a zero costs no more than a
// needless re-measure.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  static Pose Of(const Transform& t) { return {t.localPosition, t.localRotation, t.localScale}; }
  bool Matches(const Transform& t) const {
    return SameBits(position, t.localPosition) && SameBits(rotation, t.localRotation) && SameBits(scale, t.localScale);
  }
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
};

// The local poses from an object up to the root, as they were when captured. An object's world
// transform is a function of these values alone, so when they all compare equal it has not moved.
class ChainSnapshot {
 public:
  bool Matches(const GameObject& from) const;
  void Capture(const GameObject& from);

 private:
  std::vector<Pose> chain_;  // from's own pose first
};

}  // namespace engine
