#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "frontend/Matrix4.h"
#include "frontend/ParticleEmitter.h"

namespace frontend {

// What a playing particle system looks like: a small burst of camera-facing squares that fly
// out from the system and shrink over its run. The game only says which kind; the kind picks
// the colour.
class ParticleBillboards {
 public:
  static constexpr int kSpritesPerEmitter = 8;

  // Appends kSpritesPerEmitter model matrices for the unit quad.
  static void Append(const ParticleEmitter& emitter, engine::Quaternion cameraRotation, std::vector<Matrix4>& out);
  static engine::Color ColorOf(int kind);
  // A unit square in the xy plane, centred on the origin.
  static engine::Mesh QuadMesh();
};

}  // namespace frontend
