#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// The finish line's confetti; the scene's clips play it.
class FinishParticles : public engine::Component {
 public:
  engine::ParticleSystem* Confetti = nullptr;
  engine::ParticleSystem* LeftNonStopConfetti = nullptr;
  engine::ParticleSystem* RightNonStopConfetti = nullptr;

  void Play();
};
