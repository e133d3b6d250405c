#pragma once

#include <GLES3/gl3.h>

#include "frontend/GlProgram.h"
#include "frontend/Matrix4.h"

namespace frontend {

class GpuMesh;

// What a picture costs at the least, for the benchmark: its triangles in a flat colour with no
// lighting, texture or fog, and one blended layer over the whole screen, as an interface draws
// at the least. Needs a current GL ES 3 context for its whole life.
class FrameFloor {
 public:
  FrameFloor();
  FrameFloor(const FrameFloor&) = delete;
  FrameFloor& operator=(const FrameFloor&) = delete;
  ~FrameFloor();

  void Begin(const Matrix4& viewProjection);
  void DrawMesh(const GpuMesh& mesh, GLuint instanceBuffer, std::size_t firstInstance, std::size_t count);
  void DrawLayer();

 private:
  GlProgram meshes_;
  GlProgram layer_;
  GLint viewProjection_ = -1;
  GLuint emptyVertexArray_ = 0;
};

}  // namespace frontend
