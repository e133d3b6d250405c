/*
 * Measures a mesh in two passes over its vertices, the box first and then the sphere, whose centre
 * is the box's.
 */
#include "frontend/MeshBounds.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace frontend {

MeshBox MeshBounds(const engine::Mesh& mesh) {
  // Without this the untouched limits would give a half size of -1e30.
  if (mesh.positions.empty()) return {};
  engine::Vector3 low{1e30f, 1e30f, 1e30f};
  engine::Vector3 high{-1e30f, -1e30f, -1e30f};
  for (const engine::Vector3& p : mesh.positions) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  MeshBox box{(low + high) * 0.5f, (high - low) * 0.5f, 0};
  for (const engine::Vector3& p : mesh.positions) {
    box.radius = std::max(box.radius, engine::Vector3::Distance(p, box.centre));
  }
  return box;
}

}  // namespace frontend
