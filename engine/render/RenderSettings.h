#pragma once

#include "engine/math/Color.h"

namespace engine {

// Scene-wide look: linear fog between fogStart and fogEnd (distance from the camera), the ambient
// light and how far shadows reach.
struct RenderSettings {
  bool fog = true;
  Color fogColor = Color::White();
  float fogStart = 40;
  float fogEnd = 160;
  Color ambientLight = {0.45f, 0.45f, 0.5f, 1};
  float shadowDistance = 50;
};

}  // namespace engine
