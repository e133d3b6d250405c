/*
 * Answers a straight-down ray against a flat rectangle by comparing heights and then scaling x and
 * z to the 0 to 1 range.
 */
#include "engine/physics/SurfaceCollider.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

bool SurfaceCollider::RaycastDown(Vector3 origin, float maxDistance, RaycastHit& hit) const {
  if (!isActiveAndEnabled() || gameObject().IsDestroyed()) return false;
  const Transform& t = transform();
  const Vector3 middle = t.position();
  const Vector3 scale = t.lossyScale();
  const float width = std::fabs(size.x * scale.x);
  const float depth = std::fabs(size.y * scale.z);
  // The negated comparisons also reject NaN, and zero must not reach the divisions below.
  if (!(width > 0) || !(depth > 0)) return false;

  const float distance = origin.y - middle.y;
  if (!(distance >= 0) || distance > maxDistance) return false;
  // A width of 4 centred on x = 10 starts at 8, so origin.x = 9 gives 0.25.
  const float u = (origin.x - (middle.x - width * 0.5f)) / width;
  const float v = (origin.z - (middle.z - depth * 0.5f)) / depth;
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;

  hit.point = {origin.x, middle.y, origin.z};
  hit.distance = distance;
  hit.textureCoord = {u, v};
  return true;
}

}  // namespace engine
