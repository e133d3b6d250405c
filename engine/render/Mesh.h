#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangle geometry in the object's local space. Vertex colours tint the material colour, so one
// mesh can carry several flat-coloured parts; uv feeds the material's textures.
struct Mesh {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t vertexCount() const { return positions.size(); }
  // Every per-vertex array is empty or as long as positions, and indices name vertices.
  bool IsWellFormed() const;
};

}  // namespace engine
