#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Sits beside the pick-up effect's particle system and shows the burst model only while the
// particles play, swelling and turning; the rest of the time the burst is hidden, so a table
// whose item was taken shows nothing left over.
class BurstFlash : public engine::Component {
 public:
  // The particle kind of the pick-up sparkle, for the renderer to draw by.
  static constexpr int kPickUpParticleKind = 1;

  engine::GameObject* Burst = nullptr;

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};
