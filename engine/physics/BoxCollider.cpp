/*
 * Computes a collider's world box from its transform and tests two such boxes for overlap.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

bool BoxCollider::Bounds::Intersects(const Bounds& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
         min.z <= other.max.z && other.min.z <= max.z;
}

BoxCollider::Bounds BoxCollider::worldBounds() const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  const Vector3 middle = t.position() + Vector3::Scale(scale, center);
  const Vector3 scaled = Vector3::Scale(scale, size);
  // A negative scale would swap min and max and break Intersects; with fabs, scale -2 and size 1
  // give a half extent of 1.
  const Vector3 half = Vector3{std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)} * 0.5f;
  return {middle - half, middle + half};
}

}  // namespace engine
