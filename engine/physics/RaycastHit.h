#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RaycastHit {
  Vector3 point;
  float distance = 0;
  Vector2 textureCoord;  // (0, 0) at the surface's lower-x, lower-z corner, (1, 1) at the other
};

}  // namespace engine
