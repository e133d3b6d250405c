#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion; rotations compose as in a left-to-right transform chain (parent * child).
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Euler angles in degrees, applied z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  // Rotation that turns +z onto `forward`, keeping `up` as close to +y as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion q, Vector3 v);
  friend constexpr bool operator==(Quaternion a, Quaternion b) = default;

  Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace engine
