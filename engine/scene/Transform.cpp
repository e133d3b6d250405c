/*
 * Converts between an object's parent-relative values and world space by climbing the parent chain
 * on each call. No world value is cached, so a change to an ancestor shows at the next read, and
 * the cost grows with depth. The setters turn a world value back into the parent's space before
 * storing it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// A zero scale has no inverse; 0 collapses that axis instead of yielding infinity.
float SafeInverse(float v) { return v != 0 ? 1.0f / v : 0.0f; }
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order: the ancestors first, then translation, rotation and
  // finally scale.
  Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
  return Vector3::Scale(unrotated, {SafeInverse(localScale.x), SafeInverse(localScale.y), SafeInverse(localScale.z)});
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  localRotation = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  // A per-axis product that leaves out rotations between levels, so it is inexact below a rotated
  // child of an unevenly scaled parent.
  return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

}  // namespace engine
