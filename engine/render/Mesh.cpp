/*
 * Checks that a mesh's arrays agree in length; an empty mesh passes.
 */
#include "engine/render/Mesh.h"

namespace engine {

bool Mesh::IsWellFormed() const {
  const std::size_t n = positions.size();
  auto fits = [n](std::size_t size) { return size == 0 || size == n; };
  if (!fits(normals.size()) || !fits(uv.size()) || !fits(colors.size())) return false;
  if (indices.size() % 3 != 0) return false;
  for (std::uint32_t index : indices) {
    // With 4 positions, index 3 passes and 4 fails.
    if (index >= n) return false;
  }
  return true;
}

}  // namespace engine
