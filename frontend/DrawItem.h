#pragma once

#include "frontend/Matrix4.h"

namespace engine {
class Material;
struct Mesh;
}  // namespace engine

namespace frontend {

// One mesh renderer as the renderer sees it this frame.
struct DrawItem {
  const engine::Mesh* mesh = nullptr;
  const engine::Material* material = nullptr;
  Matrix4 model;
  float cameraDistance = 0;

  // Items that share mesh and material go out in one instanced draw.
  bool SharesBatchWith(const DrawItem& other) const { return mesh == other.mesh && material == other.material; }
};

}  // namespace frontend
