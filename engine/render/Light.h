#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its object's forward axis.
class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
};

}  // namespace engine
