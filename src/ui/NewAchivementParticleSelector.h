#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Each location celebrates its unlock with its own particles; only that location's set plays.
class NewAchivementParticleSelector : public engine::Component {
 public:
  struct NewLocationParticles {
    int LocationId = 0;
    engine::GameObject* ParticlesObject = nullptr;
  };

  std::vector<NewLocationParticles> LocationParticles;

  void EnableParticles(int locationId);
};
