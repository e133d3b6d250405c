#pragma once

#include <memory>

#include "engine/render/Mesh.h"

// The pieces of a die's landing and falling effects, small enough to be thrown about in
// handfuls: about 0.25 units across, centred on the origin unless said.
class EffectMeshes {
 public:
  // A lumpy puff of dust.
  static std::shared_ptr<const engine::Mesh> DustPuff();
  // A drop of water, point up.
  static std::shared_ptr<const engine::Mesh> Droplet();
  // A ring lying flat on the water, about 0.85 units across.
  static std::shared_ptr<const engine::Mesh> Ripple();
};
