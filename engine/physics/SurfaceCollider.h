#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

// A horizontal rectangle through its object's origin, size.x along x and size.y along z (local
// units, scaled by the object's lossy scale; rotation is ignored): the surface a downward ray can
// hit, with texture coordinates u along x and v along z, (0, 0) at the lower corner.
class SurfaceCollider : public Component {
 public:
  Vector2 size = {1, 1};

  // A ray from origin straight down (-y), at most maxDistance long. True and hit filled when it
  // meets the rectangle (edges included, and a ray starting on the plane at distance 0); false
  // otherwise, hit untouched. A switched-off or degenerate surface is never hit.
  bool RaycastDown(Vector3 origin, float maxDistance, RaycastHit& hit) const;
};

}  // namespace engine
