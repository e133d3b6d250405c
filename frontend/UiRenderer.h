#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "frontend/FrameFingerprint.h"
#include "frontend/GlProgram.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/TextLayout.h"
#include "frontend/UiSpriteAtlas.h"
#include "frontend/UiVertex.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace frontend {

// Draws the scene's canvases over the 3D picture, back to front as the engine lists them:
// images (plain, sliced, filled) and texts from baked glyph atlases, each clipped where its
// mask says. Images and texts share one program, one vertex stream and one texture (sprites
// and glyphs packed on an atlas page), and clipped items are cut to their mask on the CPU, so a
// screen goes out in a few draws: a run of plain colour (a screen's tint) goes in one of its own
// that samples nothing, and a sprite kept apart from the atlas, or one on a further page, starts
// another. An outlined glyph is one quad, its outline baked beside it in the atlas.
class UiRenderer {
 public:
  // Throws FrontendError when the interface font is missing.
  UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  // worldItems (the world's labels, already in screen pixels) go first, under the canvases.
  void Render(const engine::Scene& scene, int width, int height, std::span<const engine::UiDrawItem> worldItems = {});
  // Render in two halves: the frame's triangles, then the drawing, which a still frame may skip.
  void Build(const engine::Scene& scene, std::span<const engine::UiDrawItem> worldItems = {});
  void Draw(int width, int height);
  // What the last Build would draw.
  void AddTo(FrameFingerprint& fingerprint) const;
  int drawCalls() const { return drawCalls_; }
  const engine::UiDrawList& drawList() const { return list_; }
  const UiSpriteAtlas& spriteAtlas() const { return sprites_; }

 private:
  // A run of vertices drawn at once, and the texture it samples unless it is plain colour.
  struct Batch {
    GLuint texture = 0;
    std::size_t firstVertex = 0;
    bool plain = false;
  };
  struct Faces {
    std::unique_ptr<GlyphAtlas> regular;
    std::unique_ptr<GlyphAtlas> bold;
  };

  static Faces LoadFaces();
  // The atlas's own pictures, by index.
  enum Picture : std::size_t { kRegular = 0, kBold = 1 };

  static UiSpriteAtlas FacePictures();
  void Add(const engine::UiDrawItem& item);
  void AddImage(const engine::UiDrawItem& item);
  void AddText(const engine::UiDrawItem& item);
  // Bakes the laid-out glyphs not drawn before and sends their texels to the face's picture.
  void BakeGlyphs(GlyphAtlas& atlas, Picture picture);
  void FaceTexels(const GlyphAtlas& atlas, const TexelBox& box);
  void AddGlyphs(const engine::UiDrawItem& item, engine::Color outline, float scale,
                 const UiSpriteAtlas::Placement& glyphs);
  // Samples the texture (or, plain, none) from firstVertex on: in the current batch if it
  // samples the same (or holds nothing yet), else in a new one starting there.
  void Sample(GLuint texture, bool plain, std::size_t firstVertex);
  // Maps the item's uvs into the texture it samples and cuts it to its clip.
  void Finish(std::size_t firstVertex, const engine::UiDrawItem& item, const UiSpriteAtlas::Placement& placement);
  void Upload();
  void Flush(int width, int height);

  GlProgram program_;
  GLint projection_ = -1;
  GlProgram plainProgram_;
  GLint plainProjection_ = -1;
  Faces faces_;
  UiSpriteAtlas sprites_;
  std::shared_ptr<engine::Texture2D> white_;
  UiSpriteAtlas::Placement whitePlacement_;
  engine::UiDrawList list_;
  TextLayout layout_;
  std::vector<std::uint8_t> glyphTexels_;
  std::vector<UiVertex> vertices_;
  std::vector<UiVertex> clipScratch_;
  std::vector<Batch> batches_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::size_t capacity_ = 0;
  std::uint64_t frames_ = 0;
  int drawCalls_ = 0;
};

}  // namespace frontend
