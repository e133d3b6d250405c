#pragma once

#include <string>

namespace frontend {

// The mesh shaders, in four variants: with or without the material's textures, and lit by the
// mesh's normals (per vertex: the low-poly faces are flat, so nothing is lost) or, for meshes
// without normals, by each face's normal found per fragment. Fog follows the view depth, which
// interpolates exactly across the water's long triangles where a distance would not.
class SceneShaders {
 public:
  static std::string VertexSource(bool textured, bool faceNormals);
  static std::string FragmentSource(bool textured, bool faceNormals);
};

}  // namespace frontend
