/*
 * Draws the list of canvas meshes one by one, with each model matrix read from a shared instance
 * buffer. Build fills the list; Draw uploads all its matrices, sets the GL state, clears depth and
 * draws the items in list order. Draw works on whatever the last Build left, so Build must come
 * first, with the same size.
 */
#include "frontend/CanvasMeshRenderer.h"

#include <cmath>

#include "frontend/CanvasMeshShaders.h"
#include "frontend/GpuMesh.h"

namespace frontend {

namespace {

// Pixels to GL clip space, depth kept within the list's range; nearer is smaller.
Matrix4 PixelProjection(float width, float height) {
  Matrix4 projection = Matrix4::Orthographic(width, height);
  projection.at(2, 2) = 1 / CanvasMeshList::kDepthRange;
  return projection;
}

void Scissor(const engine::Rect& clip) {
  // glScissor raises an error for a negative width or height, so the rect is normalised before its
  // corner and size are taken.
  const engine::Rect r = clip.Normalized();
  glScissor(static_cast<GLint>(std::floor(r.xMin())), static_cast<GLint>(std::floor(r.yMin())),
            static_cast<GLsizei>(std::ceil(r.width)), static_cast<GLsizei>(std::ceil(r.height)));
}

}  // namespace

CanvasMeshRenderer::CanvasMeshRenderer() { glGenBuffers(1, &instanceBuffer_); }

// Most screens stand no mesh on their canvases, the title among them.
void CanvasMeshRenderer::MakeProgram() {
  program_ = std::make_unique<GlProgram>(kCanvasMeshVertexShader, kCanvasMeshFragmentShader);
  projection_ = program_->Uniform("uProjection");
  color_ = program_->Uniform("uColor");
  closed_ = program_->Uniform("uClosed");
}

CanvasMeshRenderer::~CanvasMeshRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void CanvasMeshRenderer::Render(engine::Scene& scene, int width, int height) {
  Build(scene, width, height);
  Draw(width, height);
}

void CanvasMeshRenderer::Build(engine::Scene& scene, int width, int height) { list_.Build(scene, width, height); }

void CanvasMeshRenderer::Draw(int width, int height) {
  // Reset before the early return, so an empty list reports no draw calls instead of the previous
  // count.
  drawCalls_ = 0;
  if (list_.items().empty()) return;
  if (!program_) MakeProgram();
  Upload();
  program_->Use();
  const Matrix4 projection = PixelProjection(static_cast<float>(width), static_cast<float>(height));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.m.data());
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // glClear obeys the depth mask, so depth writing must be on before the clear. The clear drops
  // depth left by earlier drawing, which would otherwise hide these meshes.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  for (std::size_t i = 0; i < list_.items().size(); ++i) DrawMesh(list_.items()[i], i);
  // The last item may have left the scissor on, and it would cut later draws and clears too.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void CanvasMeshRenderer::Upload() {
  models_.clear();
  for (const CanvasMeshList::Item& item : list_.items()) models_.push_back(item.model);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The buffer grows to the vector's capacity, not its size: if 5 models sit in room for 8, lists
  // of up to 8 reuse the same storage.
  if (models_.size() > capacity_) {
    capacity_ = models_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Matrix4)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(models_.size() * sizeof(Matrix4)), models_.data());
}

void CanvasMeshRenderer::DrawMesh(const CanvasMeshList::Item& item, std::size_t index) {
  const GpuMesh* mesh = meshes_.Find(*item.mesh);
  if (!mesh) return;
  if (item.clipped) {
    glEnable(GL_SCISSOR_TEST);
    Scissor(item.clip);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glUniform4f(color_, item.color.r, item.color.g, item.color.b, item.color.a);
  glUniform1i(closed_, item.closed ? 1 : 0);
  // Upload copies the matrices in list order, so an item's list index is also its slot in the
  // buffer. A mesh skipped above leaves the other offsets right.
  mesh->Bind(instanceBuffer_, static_cast<GLintptr>(index * sizeof(Matrix4)));
  mesh->DrawInstances(1);
  ++drawCalls_;
}

}  // namespace frontend
