/*
 * Checks a camera's angle and clip planes; NaN in any of them fails.
 */
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

bool Camera::HasUsableProjection() const {
  return fieldOfView > 0 && fieldOfView < 180 && nearClipPlane > 0 && std::isfinite(farClipPlane) &&
         farClipPlane > nearClipPlane;
}

}  // namespace engine
