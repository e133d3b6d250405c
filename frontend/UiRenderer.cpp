#include "frontend/UiRenderer.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/ImageMesher.h"
#include "frontend/Matrix4.h"
#include "frontend/UiShaders.h"

namespace frontend {

namespace {

// Outlines are the text drawn around itself in the outline colour, this share of the size out.
constexpr float kOutlineShare = 0.06f;
constexpr engine::Vector2 kOutlineDirections[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                                   {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

GLuint UploadAtlas(const GlyphAtlas& atlas) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.bitmap().data());
  // Coverage becomes alpha over white, so the vertex colour tints the text.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

bool SameClip(bool clippedA, const engine::Rect& a, bool clippedB, const engine::Rect& b) {
  return clippedA == clippedB && (!clippedA || a == b);
}

}  // namespace

UiRenderer::UiRenderer()
    : program_(kUiVertexShader, kUiFragmentShader), regular_(LoadFace(false)), bold_(LoadFace(true)) {
  projection_ = program_.Uniform("uProjection");
  sampler_ = program_.Uniform("uTexture");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, r)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &regular_.texture);
  glDeleteTextures(1, &bold_.texture);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

UiRenderer::Face UiRenderer::LoadFace(bool bold) {
  Face face;
  face.atlas = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(bold));
  face.texture = UploadAtlas(*face.atlas);
  return face;
}

void UiRenderer::Render(const engine::Scene& scene, int width, int height,
                        std::span<const engine::UiDrawItem> worldItems) {
  drawCalls_ = 0;
  list_.Build(scene);
  vertices_.clear();
  batches_.clear();
  for (const engine::UiDrawItem& item : worldItems) Add(item);
  for (const engine::UiDrawItem& item : list_.items()) Add(item);
  if (!vertices_.empty()) Flush(width, height);
}

void UiRenderer::Add(const engine::UiDrawItem& item) {
  if (item.image) AddImage(item);
  if (item.text) AddText(item);
}

void UiRenderer::AddImage(const engine::UiDrawItem& item) {
  const engine::Sprite* sprite = item.sprite;
  StartBatch(sprite ? textures_.Resolve(sprite->texture) : textures_.Resolve(nullptr), item);
  ImageMesher::Append(*item.image, sprite, item.screenRect, item.color, item.pixelScale, vertices_);
}

void UiRenderer::AddText(const engine::UiDrawItem& item) {
  const engine::Text& text = *item.text;
  if (text.text.empty()) return;
  const Face& face = text.bold ? bold_ : regular_;
  StartBatch(face.texture, item);
  const float pixelSize = static_cast<float>(text.fontSize) * item.pixelScale;
  layout_.Lay(*face.atlas, text.text, pixelSize, item.screenRect.Normalized(), text.alignment);
  if (text.outline) {
    const float reach = std::max(1.0f, pixelSize * kOutlineShare);
    engine::Color outline = text.outlineColor;
    outline.a *= item.color.a;
    for (engine::Vector2 direction : kOutlineDirections) AddGlyphs(direction * reach, outline);
  }
  AddGlyphs({}, item.color);
}

void UiRenderer::AddGlyphs(engine::Vector2 offset, engine::Color c) {
  for (const GlyphQuad& glyph : layout_.quads()) {
    const engine::Rect& p = glyph.position;
    const engine::Rect& t = glyph.uv;
    const float x0 = p.xMin() + offset.x, x1 = p.xMax() + offset.x;
    const float y0 = p.yMin() + offset.y, y1 = p.yMax() + offset.y;
    // The atlas runs top row first, so the glyph's bottom takes the larger v.
    const UiVertex a{x0, y0, t.xMin(), t.yMax(), c.r, c.g, c.b, c.a};
    const UiVertex b{x1, y0, t.xMax(), t.yMax(), c.r, c.g, c.b, c.a};
    const UiVertex d{x1, y1, t.xMax(), t.yMin(), c.r, c.g, c.b, c.a};
    const UiVertex e{x0, y1, t.xMin(), t.yMin(), c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  }
}

void UiRenderer::StartBatch(GLuint texture, const engine::UiDrawItem& item) {
  if (!batches_.empty()) {
    const Batch& last = batches_.back();
    if (last.texture == texture && SameClip(last.clipped, last.clip, item.clipped, item.clipRect)) return;
  }
  batches_.push_back({texture, item.clipped, item.clipRect, vertices_.size()});
}

void UiRenderer::Flush(int width, int height) {
  program_.Use();
  const Matrix4 projection = Matrix4::Orthographic(static_cast<float>(width), static_cast<float>(height));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.m.data());
  glUniform1i(sampler_, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (vertices_.size() > bufferCapacity_) {
    bufferCapacity_ = vertices_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data());
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstVertex : vertices_.size();
    if (end == batch.firstVertex) continue;
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      const engine::Rect clip = batch.clip.Normalized();
      glScissor(static_cast<GLint>(std::floor(clip.xMin())), static_cast<GLint>(std::floor(clip.yMin())),
                static_cast<GLsizei>(std::ceil(clip.size().x)), static_cast<GLsizei>(std::ceil(clip.size().y)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(end - batch.firstVertex));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace frontend
