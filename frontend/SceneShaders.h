#pragma once

#include <string>

namespace frontend {

// The mesh shaders, in variants: with or without the material's textures; lit by the mesh's
// normals (per vertex: the low-poly faces are flat, so nothing is lost) or, for meshes without
// normals, by each face's normal found per fragment; and with or without the light's shadow
// map, so unlit and unshadowed surfaces pay nothing for it. Fog follows the view depth, which
// interpolates exactly across the water's long triangles where a distance would not.
class SceneShaders {
 public:
  struct Options {
    bool textured = false;
    bool faceNormals = false;
    bool shadowed = false;
  };
  static std::string VertexSource(Options options);
  static std::string FragmentSource(Options options);
};

}  // namespace frontend
