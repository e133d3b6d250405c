#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

// Column-major 4x4 matrix, the layout GL takes as it is.
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return {}; }
  // Translation * rotation * scale, the order a transform applies them in.
  static Matrix4 TranslationRotationScale(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);
  // GL clip space from a vertical field of view in degrees.
  static Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
  // The scene looks along +z with +x to the right; GL eye space looks along -z, so z flips here.
  static Matrix4 View(engine::Vector3 cameraPosition, engine::Quaternion cameraRotation);
  // A pixel-space orthographic projection, (0, 0) at the lower-left corner.
  static Matrix4 Orthographic(float width, float height);

  float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
  engine::Vector3 TransformPoint(engine::Vector3 p) const;
  engine::Vector3 translation() const { return {m[12], m[13], m[14]}; }
  // Where the local x, y or z unit vector goes, without the translation.
  engine::Vector3 axis(int column) const { return {at(0, column), at(1, column), at(2, column)}; }

  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

}  // namespace frontend
