/*
 * Builds the transforms that place objects, the camera and the screen, working in column vectors:
 * columns 0 to 2 hold where the axes go and column 3 the offset. Each builder starts from the
 * identity and overwrites the cells it needs, so products such as projection * view * model apply
 * the rightmost matrix first.
 */
#include "frontend/Matrix4.h"

#include <cmath>
#include <numbers>

namespace frontend {

Matrix4 Matrix4::TranslationRotationScale(engine::Vector3 position, engine::Quaternion rotation,
                                          engine::Vector3 scale) {
  const engine::Vector3 axes[3] = {rotation * engine::Vector3{scale.x, 0, 0}, rotation * engine::Vector3{0, scale.y, 0},
                                   rotation * engine::Vector3{0, 0, scale.z}};
  Matrix4 result;
  for (int column = 0; column < 3; ++column) {
    result.at(0, column) = axes[column].x;
    result.at(1, column) = axes[column].y;
    result.at(2, column) = axes[column].z;
  }
  result.at(0, 3) = position.x;
  result.at(1, 3) = position.y;
  result.at(2, 3) = position.z;
  return result;
}

Matrix4 Matrix4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
  // Dividing by 360 rather than 180 halves the angle as well: 90 degrees gives tan(45) = 1, so f
  // is 1.
  const float f = 1.0f / std::tan(fieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
  Matrix4 result;
  // The identity's 1 at (3, 3) must go, as w is to be -z alone.
  result.m.fill(0);
  result.at(0, 0) = f / aspect;
  result.at(1, 1) = f;
  // With near 1 and far 3 these two cells are -2 and -3, so eye z = -1 lands on depth -1 and z =
  // -3 on 3 / 3 = 1.
  result.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
  result.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
  result.at(3, 2) = -1;
  return result;
}

Matrix4 Matrix4::View(engine::Vector3 cameraPosition, engine::Quaternion cameraRotation) {
  const engine::Quaternion inverse = cameraRotation.Inverse();
  const engine::Vector3 axes[3] = {inverse * engine::Vector3{1, 0, 0}, inverse * engine::Vector3{0, 1, 0},
                                   inverse * engine::Vector3{0, 0, 1}};
  // The camera's offset is turned into its own axes, because the inverse undoes the move before
  // the rotation.
  const engine::Vector3 offset = inverse * (-cameraPosition);
  Matrix4 result;
  for (int column = 0; column < 3; ++column) {
    result.at(0, column) = axes[column].x;
    result.at(1, column) = axes[column].y;
    result.at(2, column) = -axes[column].z;
  }
  result.at(0, 3) = offset.x;
  result.at(1, 3) = offset.y;
  result.at(2, 3) = -offset.z;
  return result;
}

Matrix4 Matrix4::Orthographic(float width, float height) {
  Matrix4 result;
  result.at(0, 0) = 2 / width;
  result.at(1, 1) = 2 / height;
  result.at(2, 2) = -1;
  // For a width of 800, x = 0 maps to -1, 400 to 0 and 800 to 1.
  result.at(0, 3) = -1;
  result.at(1, 3) = -1;
  return result;
}

// Takes w as 1 and drops the bottom row, so it does no perspective divide.
engine::Vector3 Matrix4::TransformPoint(engine::Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
      result.at(row, column) = sum;
    }
  }
  return result;
}

}  // namespace frontend
