#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Image;
class Text;
struct Sprite;

// One thing for the renderer to draw, in screen pixels from the bottom-left corner.
struct UiDrawItem {
  const Graphic* graphic = nullptr;
  // Exactly one of these is set: read fill, sprite and type from the image, string, size,
  // alignment and style from the text.
  const Image* image = nullptr;
  const Text* text = nullptr;
  // Null for an image without a sprite, and for a sprite without a texture: fill with color
  // (already tinted by the sprite's colour).
  const Sprite* sprite = nullptr;
  Rect screenRect;
  Color color;  // the graphic's colour times its canvas groups' alpha
  bool clipped = false;
  Rect clipRect;  // scissor to this when clipped
  // Screen pixels per unit of the graphic's own space: a text's fontSize times this is its pixel size.
  float pixelScale = 1;
  int sortOrder = 0;  // of the canvas
};

}  // namespace engine
