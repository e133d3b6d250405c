#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "frontend/Matrix4.h"

namespace frontend {

// The six planes of what a view-projection matrix sees, to drop objects wholly outside it
// before they cost the vertex stage anything.
class Frustum {
 public:
  static Frustum FromViewProjection(const Matrix4& viewProjection);
  bool IntersectsSphere(engine::Vector3 centre, float radius) const;
  // A box given by its centre and its three half edges, turned and scaled as they may be.
  bool IntersectsBox(engine::Vector3 centre, const std::array<engine::Vector3, 3>& halfAxes) const;

 private:
  struct Plane {
    engine::Vector3 normal;
    float distance = 0;
  };
  std::array<Plane, 6> planes_{};
};

}  // namespace frontend
