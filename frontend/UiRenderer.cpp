/*
 * Gathers the interface's images and texts into one array of triangles, cut into batches by
 * texture and shader, and draws them in order. Build fills the vertices and batches that both the
 * fingerprint and Draw then read, so it must come before either. Each item appends its vertices in
 * the coordinates of its own picture, joins or opens a batch, and is then mapped into the sprite
 * atlas and clipped. Text first passes through the layout, and its glyphs are baked into areas
 * reserved in that same atlas.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/ImageMesher.h"
#include "frontend/Matrix4.h"
#include "frontend/UiShaders.h"
#include "frontend/UiTriangleClipper.h"

namespace frontend {

namespace {

// Textures of the interface that are gone are given back this often.
constexpr std::uint64_t kPruneEveryFrames = 256;

// Describes one interleaved attribute of the buffer bound to GL_ARRAY_BUFFER; with a buffer bound,
// the pointer argument is read as a byte offset. The bound vertex array records the result, so
// both must be bound first.
void Attribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(UiVertex)),
                        reinterpret_cast<const void*>(offset));
}

// The item's clip in whole screen pixels, rounded as a scissor box would be.
UiTriangleClipper::Box ClipBox(const engine::UiDrawItem& item) {
  // The far edge comes from the rounded size, not from the rectangle's own maximum: an x of 10.4
  // and a width of 20.2 give 10 to 10 + 21 = 31.
  const engine::Rect clip = item.clipRect.Normalized();
  const float x = std::floor(clip.xMin());
  const float y = std::floor(clip.yMin());
  return {x, y, x + std::ceil(clip.size().x), y + std::ceil(clip.size().y)};
}

// A plain colour samples this, so it needs no path of its own in the shader.
std::shared_ptr<engine::Texture2D> MakeWhite() {
  auto white = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32);
  white->Fill(engine::Color::White());
  white->Apply();
  return white;
}

}  // namespace

UiRenderer::UiRenderer()
    : program_(kUiVertexShader, kUiFragmentShader),
      plainProgram_(kUiVertexShader, kUiPlainFragmentShader),
      faces_(LoadFaces()),
      sprites_(FacePictures()),
      white_(MakeWhite()) {
  projection_ = program_.Uniform("uProjection");
  plainProjection_ = plainProgram_.Uniform("uProjection");
  // glUniform1i sets the program in use, so Use has to come first. Unit 0 is the one Flush makes
  // active.
  program_.Use();
  glUniform1i(program_.Uniform("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Attribute(0, 2, offsetof(UiVertex, x));
  Attribute(1, 2, offsetof(UiVertex, u));
  Attribute(2, 4, offsetof(UiVertex, r));
  Attribute(3, 4, offsetof(UiVertex, outlineR));
  glBindVertexArray(0);
}

// Deleting GL names needs the context they were made in to be current still.
UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

UiRenderer::Faces UiRenderer::LoadFaces() {
  Faces faces;
  faces.regular = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(false));
  faces.bold = std::make_unique<GlyphAtlas>(GlyphAtlas::FindFontFile(true));
  return faces;
}

// Room for each face's glyphs, filled in as they are first drawn.
UiSpriteAtlas UiRenderer::FacePictures() {
  // Each area is as large as a face's own bitmap, so a texel has the same x and y in both;
  // BakeGlyphs passes its box to the atlas unchanged on that ground.
  const UiSpriteAtlas::Picture pictures[] = {{GlyphAtlas::kSize, GlyphAtlas::kSize, nullptr},
                                             {GlyphAtlas::kSize, GlyphAtlas::kSize, nullptr}};
  return UiSpriteAtlas(pictures);
}

// A face's glyphs as a sprite-like picture: coverage in alpha, the outline's in the colour
// channels, full wherever the glyph itself covers so the text's colour is not dimmed.
void UiRenderer::FaceTexels(const GlyphAtlas& atlas, const TexelBox& box) {
  const std::vector<std::uint8_t>& glyphs = atlas.bitmap();
  const std::vector<std::uint8_t>& outlines = atlas.outlineBitmap();
  // Holds just the box, four bytes a texel and rows packed tightly, so a 10 x 12 box takes 480
  // bytes. The next call overwrites it, so it must be uploaded before then.
  glyphTexels_.resize(static_cast<std::size_t>(box.x1 - box.x0) * static_cast<std::size_t>(box.y1 - box.y0) * 4);
  std::uint8_t* out = glyphTexels_.data();
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x, out += 4) {
      const std::size_t i = static_cast<std::size_t>(y) * GlyphAtlas::kSize + static_cast<std::size_t>(x);
      // A glyph value of 40 with an outline of 90 gives colour 255 and alpha 40; a glyph value of
      // 0 with the same outline gives 90 and 0.
      const std::uint8_t outline = glyphs[i] > 0 ? 255 : outlines[i];
      out[0] = out[1] = out[2] = outline;
      out[3] = glyphs[i];
    }
  }
}

// A quad's filtering reads a texel beyond it, so that ring goes up with the glyph: the picture's
// texels are defined wherever a drawn glyph's quad samples.
void UiRenderer::BakeGlyphs(GlyphAtlas& atlas, Picture picture) {
  // Reads the quads of the latest layout, so it must follow Lay for the same text and face.
  for (const GlyphQuad& glyph : layout_.quads()) {
    const TexelBox baked = atlas.Bake(glyph.codePoint);
    if (baked.IsEmpty()) continue;
    // x1 and y1 are exclusive, hence the clamp to kSize itself. A baked span of 5 to 9 widens to 4
    // to 10, while one starting at 0 stays there.
    const TexelBox ring{std::max(baked.x0 - 1, 0), std::max(baked.y0 - 1, 0),
                        std::min(baked.x1 + 1, GlyphAtlas::kSize), std::min(baked.y1 + 1, GlyphAtlas::kSize)};
    FaceTexels(atlas, ring);
    sprites_.UpdateReserved(picture, ring.x0, ring.y0, ring.x1 - ring.x0, ring.y1 - ring.y0, glyphTexels_.data());
  }
}

void UiRenderer::Render(const engine::Scene& scene, int width, int height,
                        std::span<const engine::UiDrawItem> worldItems) {
  Build(scene, worldItems);
  Draw(width, height);
}

void UiRenderer::Build(const engine::Scene& scene, std::span<const engine::UiDrawItem> worldItems) {
  // Between frames, as packing afresh moves the slots.
  if (++frames_ % kPruneEveryFrames == 0) sprites_.Prune();
  // Located after the pruning above, since a placement found earlier could point to a slot that
  // has moved.
  whitePlacement_ = sprites_.Locate(white_);
  list_.Build(scene);
  vertices_.clear();
  batches_.clear();
  // Sample looks at the last batch, so there must be one from the start; being at vertex 0, it is
  // filled in by the first item.
  batches_.push_back({});
  // Without a depth test, later triangles cover earlier ones: the interface lies over the world's
  // items.
  for (const engine::UiDrawItem& item : worldItems) Add(item);
  for (const engine::UiDrawItem& item : list_.items()) Add(item);
}

void UiRenderer::Draw(int width, int height) {
  drawCalls_ = 0;
  // With nothing to show, no GL state is touched, and the draw call count stays at 0.
  if (!vertices_.empty()) Flush(width, height);
}

// The vertices say where and in what colour; a sprite's texels may change under the same ones.
void UiRenderer::AddTo(FrameFingerprint& fingerprint) const {
  // The vertices are hashed as raw bytes, so padding between fields would let stray values change
  // the fingerprint of an equal frame.
  static_assert(sizeof(UiVertex) == 12 * sizeof(float), "vertices are plain floats");
  fingerprint.Add(std::uint64_t{vertices_.size()});
  fingerprint.AddBytes(vertices_.data(), vertices_.size() * sizeof(UiVertex));
  for (const Batch& batch : batches_) {
    fingerprint.Add(std::uint64_t{batch.texture});
    fingerprint.Add(std::uint64_t{batch.firstVertex});
    fingerprint.Add(batch.plain);
  }
  for (const engine::UiDrawItem& item : list_.items()) {
    if (item.sprite && item.sprite->texture) fingerprint.Add(item.sprite->texture->version());
  }
}

void UiRenderer::Add(const engine::UiDrawItem& item) {
  // An item with both gets its text over its image.
  if (item.image) AddImage(item);
  if (item.text) AddText(item);
}

void UiRenderer::AddImage(const engine::UiDrawItem& item) {
  const engine::Sprite* sprite = item.sprite;
  const std::size_t first = vertices_.size();
  ImageMesher::Append(*item.image, sprite, item.screenRect, item.color, item.pixelScale, vertices_);
  // Leaves before Sample, so an image without triangles opens no batch.
  if (vertices_.size() == first) return;
  // A sprite without a texture counts as a plain colour, just like no sprite at all.
  const bool plain = !sprite || !sprite->texture;
  const UiSpriteAtlas::Placement placement = plain ? whitePlacement_ : sprites_.Locate(sprite->texture);
  Sample(placement.texture, plain, first);
  Finish(first, item, placement);
}

void UiRenderer::AddText(const engine::UiDrawItem& item) {
  const engine::Text& text = *item.text;
  if (text.text.empty()) return;
  GlyphAtlas& atlas = text.bold ? *faces_.bold : *faces_.regular;
  const Picture picture = text.bold ? kBold : kRegular;
  const float pixelSize = static_cast<float>(text.fontSize) * item.pixelScale;
  layout_.Lay(atlas, text.text, pixelSize, item.screenRect.Normalized(), text.alignment);
  BakeGlyphs(atlas, picture);
  engine::Color outline = text.outlineColor;
  // The outline fades with the text: an outline alpha of 0.8 on an item at 0.5 becomes 0.4. Text
  // without an outline gets 0 and takes the same path through the shader.
  outline.a = text.outline ? outline.a * item.color.a : 0;
  AddGlyphs(item, outline, pixelSize / GlyphAtlas::kBasePixels, sprites_.reserved(picture));
}

// Each quad grown by the margin that holds the glyph's outline.
void UiRenderer::AddGlyphs(const engine::UiDrawItem& item, engine::Color o, float scale,
                           const UiSpriteAtlas::Placement& glyphs) {
  const std::size_t first = vertices_.size();
  const engine::Color c = item.color;
  // The position grows in pixels and the atlas rectangle in atlas coordinates; the two must keep
  // in step, or the glyph would be stretched or shrunk within its quad.
  const float margin = GlyphAtlas::kOutlineMargin * scale;
  const engine::Vector2 marginUv = GlyphAtlas::OutlineMarginUv();
  for (const GlyphQuad& glyph : layout_.quads()) {
    const engine::Rect p = engine::Rect::MinMax(glyph.position.min() - engine::Vector2{margin, margin},
                                                glyph.position.max() + engine::Vector2{margin, margin});
    const engine::Rect t = engine::Rect::MinMax(glyph.uv.min() - marginUv, glyph.uv.max() + marginUv);
    UiVertex corner;
    corner.r = c.r, corner.g = c.g, corner.b = c.b, corner.a = c.a;
    corner.outlineR = o.r, corner.outlineG = o.g, corner.outlineB = o.b, corner.outlineA = o.a;
    // The atlas runs top row first, so the glyph's bottom takes the larger v.
    auto at = [&corner](float x, float y, float u, float v) {
      corner.x = x, corner.y = y, corner.u = u, corner.v = v;
      return corner;
    };
    const UiVertex a = at(p.xMin(), p.yMin(), t.xMin(), t.yMax());
    const UiVertex b = at(p.xMax(), p.yMin(), t.xMax(), t.yMax());
    const UiVertex d = at(p.xMax(), p.yMax(), t.xMax(), t.yMin());
    const UiVertex e = at(p.xMin(), p.yMax(), t.xMin(), t.yMin());
    // Two triangles sharing the diagonal from lower left to upper right, six vertices a quad, as
    // there is no index buffer.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  }
  Sample(glyphs.texture, false, first);
  Finish(first, item, glyphs);
}

void UiRenderer::Sample(GLuint texture, bool plain, std::size_t firstVertex) {
  Batch& batch = batches_.back();
  // The last batch holds no vertices yet, being the frame's first or one whose items were clipped
  // away, so it is taken over.
  if (batch.firstVertex == firstVertex) {
    batch.texture = texture;
    batch.plain = plain;
    return;
  }
  // Plain items join whatever their texture; others need the same one. Texture 5 twice, then a
  // plain colour, then texture 5 again makes three batches, as merging across the plain one would
  // change the drawing order.
  if (batch.plain == plain && (plain || batch.texture == texture)) return;
  batches_.push_back({texture, firstVertex, plain});
}

void UiRenderer::Finish(std::size_t firstVertex, const engine::UiDrawItem& item,
                        const UiSpriteAtlas::Placement& placement) {
  // Maps the picture's own coordinates to its slot: with an offset of 0.25 and a scale of 0.5, a u
  // of 0.5 becomes 0.5 and a u of 1 becomes 0.75. It must run once per vertex, so firstVertex has
  // to be where this item began.
  for (std::size_t i = firstVertex; i < vertices_.size(); ++i) {
    UiVertex& vertex = vertices_[i];
    vertex.u = placement.offsetU + vertex.u * placement.scaleU;
    vertex.v = placement.offsetV + vertex.v * placement.scaleV;
  }
  if (item.clipped) UiTriangleClipper::Clip(vertices_, firstVertex, ClipBox(item), clipScratch_);
}

void UiRenderer::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The buffer grows to the vector's capacity rather than its size, so a slightly larger frame
  // seldom needs new storage: 900 vertices in a vector with room for 1024 leave space for 124
  // more.
  if (vertices_.size() > capacity_) {
    capacity_ = vertices_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                  vertices_.data());
}

void UiRenderer::Flush(int width, int height) {
  const Matrix4 projection = Matrix4::Orthographic(static_cast<float>(width), static_cast<float>(height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Clipping was already done on the triangles, so items with different clips can share one draw
  // call.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // A source factor of GL_ONE means the fragment shaders must give colours already multiplied by
  // their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Upload();
  plainProgram_.Use();
  glUniformMatrix4fv(plainProjection_, 1, GL_FALSE, projection.m.data());
  program_.Use();
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.m.data());
  glBindVertexArray(vertexArray_);
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    // A batch ends where the next begins: starts of 0, 6 and 18 among 24 vertices draw 6, 12 and
    // 6. Blank text or clipped items can leave an empty one, which is skipped.
    const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstVertex : vertices_.size();
    if (end == batch.firstVertex) continue;
    (batch.plain ? plainProgram_ : program_).Use();
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : sprites_.reserved(kRegular).texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(end - batch.firstVertex));
    ++drawCalls_;
  }
  // Depth testing, culling and the scissor stay disabled, so whatever draws next must set those it
  // needs.
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace frontend
