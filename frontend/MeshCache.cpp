/*
 * Hands out one uploaded copy per mesh address, building it on first request and answering later
 * requests from the map.
 */
#include "frontend/MeshCache.h"

#include "engine/core/Console.h"
#include "engine/render/Mesh.h"

namespace frontend {

const GpuMesh* MeshCache::Find(const engine::Mesh& mesh) {
  auto found = meshes_.find(&mesh);
  if (found != meshes_.end()) return found->second.get();
  std::unique_ptr<GpuMesh> uploaded;
  if (mesh.IsWellFormed()) {
    uploaded = std::make_unique<GpuMesh>(mesh);
  } else {
    engine::Console::Error("mesh \"" + mesh.name + "\" has mismatched vertex arrays or indices; it is not drawn");
  }
  // A rejected mesh is stored as null, which keeps later calls from checking it again.
  return meshes_.emplace(&mesh, std::move(uploaded)).first->second.get();
}

}  // namespace frontend
