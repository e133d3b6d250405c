#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Spins its object steadily: every frame it turns by Direction x Speed x frame time, as Euler
// angles in the object's own axes.
class RotateAround : public engine::Component {
 public:
  float Speed = 0;  // degrees per second
  engine::Vector3 Direction;

 protected:
  void Update() override;
};
