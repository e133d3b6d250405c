#pragma once

#include <utility>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace frontend {

// The centre of a mesh's box and the radius of the sphere round it that holds every vertex.
std::pair<engine::Vector3, float> MeshBounds(const engine::Mesh& mesh);

}  // namespace frontend
