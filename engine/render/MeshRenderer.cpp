/*
 * Chooses between a shared material and a private copy, which wins once made.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
  if (!instance_) instance_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
  return *instance_;
}

const Material* MeshRenderer::drawnMaterial() const { return instance_ ? instance_.get() : sharedMaterial.get(); }

// Dropping the copy discards its changes; references from material() no longer hold.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial = std::move(material);
  instance_.reset();
}

}  // namespace engine
