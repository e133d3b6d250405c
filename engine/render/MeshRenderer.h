#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws the mesh at resource path `mesh` with its object's world transform.
class MeshRenderer : public Component {
 public:
  std::string mesh;
  std::shared_ptr<Material> sharedMaterial;

  // This renderer's own material, copied from the shared one on first use, so per-object changes
  // (a debug colour, a mask) leave the other users of the shared material alone.
  Material& material();
  // What the renderer draws with: the own copy once made, else the shared material.
  const Material* drawnMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);

 private:
  std::shared_ptr<Material> instance_;
};

}  // namespace engine
