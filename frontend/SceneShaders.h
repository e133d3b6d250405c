#pragma once

#include <string>

namespace frontend {

// The mesh shaders, in variants: with or without the material's colour map and its alpha mask;
// lit by the mesh's normals (per vertex: the low-poly faces are flat, so nothing is lost) or, for
// meshes without normals, by each face's normal found per fragment. Fog follows the view depth,
// which interpolates exactly across the water's long triangles where a distance would not, so
// its factor comes from the vertices and only its clamp is paid per fragment.
// The flattened variant draws a caster slid along the light onto the ground's plane, in the
// ground's colour without the light: its shadow, for the price of its footprint.
class SceneShaders {
 public:
  struct Options {
    bool textured = false;  // a colour map
    bool masked = false;    // an alpha mask
    bool faceNormals = false;
    bool flattened = false;
  };
  static std::string VertexSource(Options options);
  static std::string FragmentSource(Options options);
};

}  // namespace frontend
