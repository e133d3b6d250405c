#pragma once

#include <memory>

#include "assets/LocationLook.h"
#include "engine/render/Mesh.h"

// The tables of one location. Every table's top is at y = 0 (where a die stands) and its legs
// reach down through the water; a "Trim" mesh goes with each body and is drawn with the
// location's trim material (glowing at night).
class TableMeshes {
 public:
  static constexpr float kTopSize = 1.9f;     // along x and z
  static constexpr float kSlabDepth = 0.25f;  // the top slab, below y = 0
  static constexpr float kLegBottom = -2.4f;  // well under the water surface

  explicit TableMeshes(const LocationLook& look) : look_(look) {}

  std::shared_ptr<const engine::Mesh> Table() const;
  std::shared_ptr<const engine::Mesh> TableTrim() const;
  // A conveyor segment `length` long along z, so consecutive lines of sliders join into one run.
  std::shared_ptr<const engine::Mesh> Slider(float length) const;
  std::shared_ptr<const engine::Mesh> SliderTrim(float length) const;
  // Shards with gaps between them; the trim is the layer showing through the cracks.
  std::shared_ptr<const engine::Mesh> Cracked() const;
  std::shared_ptr<const engine::Mesh> CrackedTrim() const;
  std::shared_ptr<const engine::Mesh> Trap() const;
  std::shared_ptr<const engine::Mesh> TrapTrim() const;

 private:
  LocationLook look_;
};
