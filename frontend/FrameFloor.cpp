/*
 * Draws meshes in flat grey and then one translucent layer over the whole screen, with the
 * plainest shaders that can do it. Begin sets the program, matrix and depth state that the
 * DrawMesh calls rely on, and DrawLayer comes last. Since DrawLayer switches program and turns the
 * depth test off, Begin must run again before more meshes.
 */
#include "frontend/FrameFloor.h"

#include "frontend/GpuMesh.h"

namespace frontend {

namespace {

constexpr const char* kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kMeshFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.5, 0.5, 0.5, 1.0); }
)";

// Two triangles over the whole screen from the vertex index alone.
constexpr const char* kLayerVertexShader = R"(#version 300 es
void main() {
  int corner = gl_VertexID % 6;
  float x = (corner == 1 || corner == 2 || corner == 4) ? 1.0 : -1.0;
  float y = (corner == 2 || corner == 4 || corner == 5) ? 1.0 : -1.0;
  gl_Position = vec4(x, y, 0.0, 1.0);
}
)";

constexpr const char* kLayerFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.1, 0.1, 0.1, 0.2); }
)";

}  // namespace

FrameFloor::FrameFloor()
    : meshes_(kMeshVertexShader, kMeshFragmentShader), layer_(kLayerVertexShader, kLayerFragmentShader) {
  viewProjection_ = meshes_.Uniform("uViewProjection");
  // The layer's corners come from gl_VertexID, so its vertex array has no attributes and no buffer
  // is read.
  glGenVertexArrays(1, &emptyVertexArray_);
}

FrameFloor::~FrameFloor() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void FrameFloor::Begin(const Matrix4& viewProjection) {
  meshes_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m.data());
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void FrameFloor::DrawMesh(const GpuMesh& mesh, GLuint instanceBuffer, std::size_t firstInstance, std::size_t count) {
  // The first instance is chosen by a byte offset into the matrix buffer, as GL ES 3.0 has no
  // base-instance draw.
  mesh.Bind(instanceBuffer, static_cast<GLintptr>(firstInstance * sizeof(Matrix4)));
  mesh.DrawInstances(static_cast<GLsizei>(count));
}

void FrameFloor::DrawLayer() {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The layer's colour is already multiplied by its alpha: over grey 0.5 it gives 0.1 + 0.5 * (1 -
  // 0.2) = 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  layer_.Use();
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace frontend
