#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "frontend/UiVertex.h"

namespace engine {
struct Sprite;
}

namespace frontend {

// The triangles of an image: a plain quad, nine slices that keep the sprite's border, or the
// part a fill leaves (a strip from one edge, or a radial sweep from an edge's middle).
class ImageMesher {
 public:
  // Appends three vertices a triangle. sprite may be null (a plain colour quad); pixelScale
  // turns the sprite's border from texture pixels into screen pixels. The uvs are in the
  // sprite's texture; the caller maps them into its atlas and cuts to the clip.
  static void Append(const engine::Image& image, const engine::Sprite* sprite, const engine::Rect& rect,
                     engine::Color color, float pixelScale, std::vector<UiVertex>& out);
  // A quad whose bottom edge takes uv's yMin, as sprite textures have their rows from the bottom.
  static void Quad(const engine::Rect& rect, const engine::Rect& uv, engine::Color color, std::vector<UiVertex>& out);

 private:
  static engine::Rect SpriteUv(const engine::Sprite* sprite);
  static void Sliced(const engine::Sprite& sprite, const engine::Rect& rect, const engine::Rect& uv,
                     engine::Color color, float pixelScale, std::vector<UiVertex>& out);
  static void Linear(const engine::Image& image, const engine::Rect& rect, const engine::Rect& uv,
                     engine::Color color, std::vector<UiVertex>& out);
  static void Radial(const engine::Image& image, const engine::Rect& rect, const engine::Rect& uv,
                     engine::Color color, std::vector<UiVertex>& out);
};

}  // namespace frontend
