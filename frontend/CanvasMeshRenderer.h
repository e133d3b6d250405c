#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "frontend/CanvasMeshList.h"
#include "frontend/GlProgram.h"
#include "frontend/Matrix4.h"
#include "frontend/MeshCache.h"

namespace engine {
class Scene;
}

namespace frontend {

// Draws the meshes standing on the canvases over the finished interface, each scissored to its
// clip rectangle, with a depth test of their own. Needs a current GL ES 3 context for its life.
class CanvasMeshRenderer {
 public:
  CanvasMeshRenderer();
  CanvasMeshRenderer(const CanvasMeshRenderer&) = delete;
  CanvasMeshRenderer& operator=(const CanvasMeshRenderer&) = delete;
  ~CanvasMeshRenderer();

  void Render(engine::Scene& scene, int width, int height);
  // Render in two halves: the list of meshes, then the drawing, which a still frame may skip.
  void Build(engine::Scene& scene, int width, int height);
  void Draw(int width, int height);
  const CanvasMeshList& list() const { return list_; }
  int drawCalls() const { return drawCalls_; }

 private:
  void MakeProgram();
  void Upload();
  void DrawMesh(const CanvasMeshList::Item& item, std::size_t index);

  std::unique_ptr<GlProgram> program_;  // made when a mesh is first drawn
  GLint projection_ = -1;
  GLint color_ = -1;
  GLint closed_ = -1;
  CanvasMeshList list_;
  MeshCache meshes_;
  std::vector<Matrix4> models_;
  GLuint instanceBuffer_ = 0;
  std::size_t capacity_ = 0;
  int drawCalls_ = 0;
};

}  // namespace frontend
