#pragma once

class LocationAssets;
struct FieldLayout;

namespace engine {
class Resources;
}

// The surroundings of one location, "Location/<prefix>" + "Water", "Background", "FogBackground"
// and "Finish", sized for positions local to the level manager:
//   Water          a tile 216 long from its origin along +z, placed at (0, 0.25, 216k); tagged
//                  "Water"; trigger volume below the table tops; Surface (masked, opaque),
//                  FarWater (opaque), Bed (seen through the mask's holes), and its WaterManager
//   Background     one scenery step, placed at x = 9 - offset (left) and 39 + offset (right)
//   FogBackground  the backdrop far ahead, unlit in the fog colour, and the location's Sun light
//   Finish         the gate across the field, placed at the middle of the line
class EnvironmentTemplates {
 public:
  // The water surface sits this far below the tile's origin: under the table tops (y = 0 with the
  // tile at 0.25) and within reach of the mask's downward ray (from 1 above the tile, 2 long).
  static constexpr float kSurfaceDrop = 0.6f;
  static constexpr float kBedDrop = 3.5f;
  // The trigger volume ends this far below the tile's origin, so a die standing on a table is
  // outside it and a die dropping into the water enters it.
  static constexpr float kVolumeTopDrop = 0.35f;
  static constexpr float kVolumeDepth = 3;
  // Where the backdrop stands ahead of its origin: past the fog's end from the camera.
  static constexpr float kBackdropDistance = 200;

  static void Register(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field);
};
