#pragma once

#include <memory>
#include <vector>

#include "assets/LocationLook.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

// Everything around the field: water, lake bed, side scenery, fog backdrop, finish gate.
class EnvironmentMeshes {
 public:
  // One water tile and one scenery step along z.
  static constexpr float kTileLength = 216;
  // The masked surface: wide enough to reach past the field on both sides, narrow enough that
  // a mask pixel stays small. Far water carries on beyond it, unmasked.
  static constexpr float kSurfaceWidth = 60;
  static constexpr float kOuterWidth = 320;
  // Scenery spans x from kSceneryNear down to kSceneryFar around its origin: beside the field
  // when placed left of it, and reaching toward the field from the right-hand placement.
  static constexpr float kSceneryNear = 1.5f;
  static constexpr float kSceneryFar = -14;
  // A scenery step comes in this many pieces along z: short enough that those beside the view
  // fall wholly outside it and are culled.
  static constexpr int kSceneryPieces = 12;

  struct Parts {
    std::shared_ptr<const engine::Mesh> lit;
    std::shared_ptr<const engine::Mesh> glow;  // drawn unlit; may be empty
  };

  explicit EnvironmentMeshes(const LocationLook& look) : look_(look) {}

  // Centred on the origin; uv (0, 0) ... (1, 1) across it.
  std::shared_ptr<const engine::Mesh> WaterSurface() const;
  // The water left and right of the surface, out to kOuterWidth.
  std::shared_ptr<const engine::Mesh> FarWater() const;
  // Under the masked surface only: the water is opaque, so the bed shows nowhere else.
  std::shared_ptr<const engine::Mesh> LakeBed() const;
  // One scenery step from z = 0 to kTileLength in the location's style, in kSceneryPieces pieces
  // along z (a piece's glow may be empty).
  std::vector<Parts> Scenery() const;
  // White: the fog material gives it the location's fog colour.
  std::shared_ptr<const engine::Mesh> FogBackdrop(engine::Vector2 size) const;
  // Posts at x = +-halfSpan with a chequered banner between them and a chequered line on the water.
  Parts Finish(float halfSpan) const;

 private:
  LocationLook look_;
};
