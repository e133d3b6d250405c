#pragma once

#include "engine/math/Vector3.h"

namespace frontend {

// A playing particle system: where it is and how far through its run.
struct ParticleEmitter {
  engine::Vector3 position;
  int kind = 0;
  float time = 0;
  float duration = 1;
};

}  // namespace frontend
