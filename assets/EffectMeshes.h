#pragma once

#include <memory>

#include "engine/render/Mesh.h"

// The pieces of a die's landing and falling effects, each a whole handful in one mesh, so a die
// carries few parts: every part waiting hidden costs the scene a look each frame. Centred on the
// origin, lying round the y axis.
class EffectMeshes {
 public:
  // Lumpy puffs of dust in a ring about 0.9 units across.
  static std::shared_ptr<const engine::Mesh> DustRing();
  // Drops of water in a ring about 0.6 units across, points up.
  static std::shared_ptr<const engine::Mesh> SplashCrown();
  // A ring lying flat on the water, about 0.85 units across.
  static std::shared_ptr<const engine::Mesh> Ripple();
};
