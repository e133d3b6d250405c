#include "frontend/Frustum.h"

#include <cmath>

namespace frontend {

// Each plane is the matrix's last row plus or minus one of the others.
Frustum Frustum::FromViewProjection(const Matrix4& m) {
  Frustum frustum;
  const int rows[6] = {0, 0, 1, 1, 2, 2};
  for (int i = 0; i < 6; ++i) {
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    const int row = rows[i];
    engine::Vector3 normal{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
                           m.at(3, 2) + sign * m.at(row, 2)};
    float distance = m.at(3, 3) + sign * m.at(row, 3);
    const float length = normal.Length();
    if (length > 0) {
      normal = normal / length;
      distance /= length;
    }
    frustum.planes_[static_cast<std::size_t>(i)] = {normal, distance};
  }
  return frustum;
}

bool Frustum::IntersectsSphere(engine::Vector3 centre, float radius) const {
  for (const Plane& plane : planes_) {
    if (engine::Vector3::Dot(plane.normal, centre) + plane.distance < -radius) return false;
  }
  return true;
}

// Conservative near the frustum's edges, where a box can clear every plane and still miss.
bool Frustum::IntersectsBox(engine::Vector3 centre, const std::array<engine::Vector3, 3>& halfAxes) const {
  for (const Plane& plane : planes_) {
    float reach = 0;
    for (const engine::Vector3& axis : halfAxes) reach += std::abs(engine::Vector3::Dot(plane.normal, axis));
    if (engine::Vector3::Dot(plane.normal, centre) + plane.distance < -reach) return false;
  }
  return true;
}

}  // namespace frontend
