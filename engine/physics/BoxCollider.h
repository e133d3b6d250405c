#pragma once

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// An axis-aligned box around its object: center and size in local units, scaled by the object's
// lossy scale (rotation is ignored). A trigger reports overlaps; a solid box only stands in the way.
class BoxCollider : public Component {
 public:
  Vector3 center;
  Vector3 size = Vector3::One();
  bool isTrigger = false;

  struct Bounds {
    Vector3 min;
    Vector3 max;
    // Closed boxes: two boxes that only share a face (or an edge) touch, so a die standing
    // exactly on a table top is on it.
    bool Intersects(const Bounds& other) const;
  };
  Bounds worldBounds() const;

 private:
  friend class PhysicsWorld;
  std::size_t physicsSlot_ = 0;  // where the physics world keeps this collider
};

}  // namespace engine
