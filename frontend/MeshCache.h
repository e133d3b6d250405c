#pragma once

#include <memory>
#include <unordered_map>

#include "frontend/GpuMesh.h"

namespace frontend {

// Uploads each mesh the first time it is drawn. Meshes live in the scene's resources for the
// whole run and do not change, so the mesh's address is its key. A malformed mesh is reported
// once and then skipped.
class MeshCache {
 public:
  // nullptr for a mesh that cannot be drawn.
  const GpuMesh* Find(const engine::Mesh& mesh);
  std::size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<const engine::Mesh*, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace frontend
