#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "frontend/GlProgram.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/TextLayout.h"
#include "frontend/TextureCache.h"
#include "frontend/TextVertex.h"
#include "frontend/UiVertex.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace frontend {

// Draws the scene's canvases over the 3D picture, back to front as the engine lists them:
// images (plain, sliced, filled) and texts from baked glyph atlases, each clipped where its
// mask says. Consecutive items with the same texture and clip go out in one draw; an outlined
// glyph is one quad, its outline baked beside it in the atlas.
class UiRenderer {
 public:
  // Throws FrontendError when the interface font is missing.
  UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  // worldItems (the world's labels, already in screen pixels) go first, under the canvases.
  void Render(const engine::Scene& scene, int width, int height, std::span<const engine::UiDrawItem> worldItems = {});
  int drawCalls() const { return drawCalls_; }
  const engine::UiDrawList& drawList() const { return list_; }

 private:
  struct Batch {
    GLuint texture = 0;
    bool clipped = false;
    bool text = false;
    engine::Rect clip;
    std::size_t firstVertex = 0;  // in the text's vertices or the images'
  };
  // A vertex layout's array and its buffer, grown as the frame needs.
  struct Stream {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    std::size_t capacity = 0;
  };
  struct Face {
    std::unique_ptr<GlyphAtlas> atlas;
    GLuint texture = 0;
  };

  static Face LoadFace(bool bold);
  void Add(const engine::UiDrawItem& item);
  void AddImage(const engine::UiDrawItem& item);
  void AddText(const engine::UiDrawItem& item);
  void AddGlyphs(engine::Color color, engine::Color outline, float scale);
  void StartBatch(GLuint texture, const engine::UiDrawItem& item, bool text);
  void Flush(int width, int height);
  void UseProgram(bool text, const float* projection);
  template <typename Vertex>
  static void Upload(Stream& stream, const std::vector<Vertex>& vertices);
  void Scissor(const Batch& batch);

  GlProgram program_;
  GLint projection_ = -1;
  GLint sampler_ = -1;
  GlProgram textProgram_;
  GLint textProjection_ = -1;
  GLint textSampler_ = -1;
  TextureCache textures_;
  Face regular_;
  Face bold_;
  engine::UiDrawList list_;
  TextLayout layout_;
  std::vector<UiVertex> vertices_;
  std::vector<TextVertex> textVertices_;
  std::vector<Batch> batches_;
  Stream images_;
  Stream texts_;
  int drawCalls_ = 0;
};

}  // namespace frontend
