#include "frontend/UiRenderer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/ImageMesher.h"
#include "frontend/Matrix4.h"
#include "frontend/UiShaders.h"

namespace frontend {

namespace {

// The glyphs' coverage in red, their outlines' in green.
GLuint UploadAtlas(const GlyphAtlas& atlas) {
  std::vector<std::uint8_t> texels(atlas.bitmap().size() * 2);
  for (std::size_t i = 0; i < atlas.bitmap().size(); ++i) {
    texels[2 * i] = atlas.bitmap()[i];
    texels[2 * i + 1] = atlas.outlineBitmap()[i];
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RG, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

void Attribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

bool SameClip(bool clippedA, const engine::Rect& a, bool clippedB, const engine::Rect& b) {
  return clippedA == clippedB && (!clippedA || a == b);
}

}  // namespace

UiRenderer::UiRenderer()
    : program_(kUiVertexShader, kUiFragmentShader),
      textProgram_(kTextVertexShader, kTextFragmentShader),
      regular_(LoadFace(false)),
      bold_(LoadFace(true)) {
  projection_ = program_.Uniform("uProjection");
  sampler_ = program_.Uniform("uTexture");
  textProjection_ = textProgram_.Uniform("uProjection");
  textSampler_ = textProgram_.Uniform("uTexture");
  for (Stream* stream : {&images_, &texts_}) {
    glGenVertexArrays(1, &stream->vertexArray);
    glGenBuffers(1, &stream->vertexBuffer);
  }
  glBindVertexArray(images_.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, images_.vertexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  Attribute(0, 2, stride, offsetof(UiVertex, x));
  Attribute(1, 2, stride, offsetof(UiVertex, u));
  Attribute(2, 4, stride, offsetof(UiVertex, r));
  glBindVertexArray(texts_.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, texts_.vertexBuffer);
  const auto textStride = static_cast<GLsizei>(sizeof(TextVertex));
  Attribute(0, 2, textStride, offsetof(TextVertex, x));
  Attribute(1, 2, textStride, offsetof(TextVertex, u));
  Attribute(2, 4, textStride, offsetof(TextVertex, r));
  Attribute(3, 4, textStride, offsetof(TextVertex, outlineR));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &regular_.texture);
  glDeleteTextures(1, &bold_.texture);
  for (Stream* stream : {&images_, &texts_}) {
    glDeleteBuffers(1, &stream->vertexBuffer);
    glDeleteVertexArrays(1, &stream->vertexArray);
  }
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
  textVertices_.clear();
  batches_.clear();
  for (const engine::UiDrawItem& item : worldItems) Add(item);
  for (const engine::UiDrawItem& item : list_.items()) Add(item);
  if (!vertices_.empty() || !textVertices_.empty()) Flush(width, height);
}

void UiRenderer::Add(const engine::UiDrawItem& item) {
  if (item.image) AddImage(item);
  if (item.text) AddText(item);
}

void UiRenderer::AddImage(const engine::UiDrawItem& item) {
  const engine::Sprite* sprite = item.sprite;
  StartBatch(sprite ? textures_.Resolve(sprite->texture) : textures_.Resolve(nullptr), item, false);
  ImageMesher::Append(*item.image, sprite, item.screenRect, item.color, item.pixelScale, vertices_);
}

void UiRenderer::AddText(const engine::UiDrawItem& item) {
  const engine::Text& text = *item.text;
  if (text.text.empty()) return;
  const Face& face = text.bold ? bold_ : regular_;
  StartBatch(face.texture, item, true);
  const float pixelSize = static_cast<float>(text.fontSize) * item.pixelScale;
  layout_.Lay(*face.atlas, text.text, pixelSize, item.screenRect.Normalized(), text.alignment);
  engine::Color outline = text.outlineColor;
  outline.a = text.outline ? outline.a * item.color.a : 0;
  AddGlyphs(item.color, outline, pixelSize / GlyphAtlas::kBasePixels);
}

// Each quad grown by the margin that holds the glyph's outline.
void UiRenderer::AddGlyphs(engine::Color c, engine::Color o, float scale) {
  const float margin = GlyphAtlas::kOutlineMargin * scale;
  const engine::Vector2 marginUv = GlyphAtlas::OutlineMarginUv();
  for (const GlyphQuad& glyph : layout_.quads()) {
    const engine::Rect p = engine::Rect::MinMax(glyph.position.min() - engine::Vector2{margin, margin},
                                                glyph.position.max() + engine::Vector2{margin, margin});
    const engine::Rect t = engine::Rect::MinMax(glyph.uv.min() - marginUv, glyph.uv.max() + marginUv);
    // The atlas runs top row first, so the glyph's bottom takes the larger v.
    const TextVertex a{p.xMin(), p.yMin(), t.xMin(), t.yMax(), c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a};
    const TextVertex b{p.xMax(), p.yMin(), t.xMax(), t.yMax(), c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a};
    const TextVertex d{p.xMax(), p.yMax(), t.xMax(), t.yMin(), c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a};
    const TextVertex e{p.xMin(), p.yMax(), t.xMin(), t.yMin(), c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a};
    textVertices_.insert(textVertices_.end(), {a, b, d, a, d, e});
  }
}

void UiRenderer::StartBatch(GLuint texture, const engine::UiDrawItem& item, bool text) {
  if (!batches_.empty()) {
    const Batch& last = batches_.back();
    if (last.texture == texture && last.text == text &&
        SameClip(last.clipped, last.clip, item.clipped, item.clipRect)) {
      return;
    }
  }
  batches_.push_back({texture, item.clipped, text, item.clipRect, text ? textVertices_.size() : vertices_.size()});
}

template <typename Vertex>
void UiRenderer::Upload(Stream& stream, const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
  if (vertices.size() > stream.capacity) {
    stream.capacity = vertices.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
}

void UiRenderer::UseProgram(bool text, const float* projection) {
  (text ? textProgram_ : program_).Use();
  glUniformMatrix4fv(text ? textProjection_ : projection_, 1, GL_FALSE, projection);
  glUniform1i(text ? textSampler_ : sampler_, 0);
  glBindVertexArray(text ? texts_.vertexArray : images_.vertexArray);
}

void UiRenderer::Scissor(const Batch& batch) {
  if (!batch.clipped) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  const engine::Rect clip = batch.clip.Normalized();
  glScissor(static_cast<GLint>(std::floor(clip.xMin())), static_cast<GLint>(std::floor(clip.yMin())),
            static_cast<GLsizei>(std::ceil(clip.size().x)), static_cast<GLsizei>(std::ceil(clip.size().y)));
}

void UiRenderer::Flush(int width, int height) {
  const Matrix4 projection = Matrix4::Orthographic(static_cast<float>(width), static_cast<float>(height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Upload(images_, vertices_);
  Upload(texts_, textVertices_);
  glActiveTexture(GL_TEXTURE0);
  int program = -1;
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    std::size_t end = batch.text ? textVertices_.size() : vertices_.size();
    for (std::size_t j = i + 1; j < batches_.size(); ++j) {
      if (batches_[j].text == batch.text) {
        end = batches_[j].firstVertex;
        break;
      }
    }
    if (end == batch.firstVertex) continue;
    if (program != static_cast<int>(batch.text)) {
      UseProgram(batch.text, projection.m.data());
      program = static_cast<int>(batch.text);
    }
    Scissor(batch);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(end - batch.firstVertex));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace frontend
