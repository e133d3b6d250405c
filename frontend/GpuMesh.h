#pragma once

#include <GLES3/gl3.h>

namespace engine {
struct Mesh;
}

namespace frontend {

// Vertex attribute slots shared by the mesh buffers and the shaders.
enum AttributeSlot : GLuint {
  kPositionSlot = 0,
  kNormalSlot = 1,
  kUvSlot = 2,
  kColorSlot = 3,
  kModelSlot = 4,  // four slots, one column each
};

// One mesh uploaded: an interleaved vertex buffer, its indices and a vertex array object whose
// per-instance model matrix slots are pointed at the frame's instance buffer before each draw.
class GpuMesh {
 public:
  explicit GpuMesh(const engine::Mesh& mesh);
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();

  // Binds the vertex array and aims the model matrix slots at `firstInstanceByte` of instanceBuffer.
  void Bind(GLuint instanceBuffer, GLintptr firstInstanceByte) const;
  void DrawInstances(GLsizei instanceCount) const;
  // Meshes without normals are lit with the face normal the fragment shader derives.
  bool hasNormals() const { return hasNormals_; }
  long long triangleCount() const { return elementCount_ / 3; }

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLsizei elementCount_ = 0;
  bool indexed_ = false;
  bool hasNormals_ = false;
};

}  // namespace frontend
