#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// Holds the lose view's particles for its clips.
class ParticleAnimation : public engine::Component {
 public:
  engine::ParticleSystem* Lose = nullptr;
};
