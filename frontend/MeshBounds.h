#pragma once

#include "engine/math/Vector3.h"

namespace engine {
struct Mesh;
}

namespace frontend {

// A mesh's box (its centre and half its size) and the radius of the sphere round that centre
// that holds every vertex.
struct MeshBox {
  engine::Vector3 centre;
  engine::Vector3 halfSize;
  float radius = 0;
};

MeshBox MeshBounds(const engine::Mesh& mesh);

}  // namespace frontend
