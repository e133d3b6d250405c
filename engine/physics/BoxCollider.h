#pragma once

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
    bool Intersects(const Bounds& other) const;
  };
  Bounds worldBounds() const;
};

}  // namespace engine
