#include "frontend/MeshBounds.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace frontend {

std::pair<engine::Vector3, float> MeshBounds(const engine::Mesh& mesh) {
  engine::Vector3 low{1e30f, 1e30f, 1e30f};
  engine::Vector3 high{-1e30f, -1e30f, -1e30f};
  for (const engine::Vector3& p : mesh.positions) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  const engine::Vector3 centre = mesh.positions.empty() ? engine::Vector3{} : (low + high) * 0.5f;
  float radius = 0;
  for (const engine::Vector3& p : mesh.positions) radius = std::max(radius, engine::Vector3::Distance(p, centre));
  return {centre, radius};
}

}  // namespace frontend
