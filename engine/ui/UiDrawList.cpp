/*
 * Flattens the scene's canvases into a list of items in screen pixels. Build gathers the root
 * canvases and has Append walk each one; the walker supplies order, alpha and clipping, and the
 * callback adds colour, sprite and scale. An item is dropped only once its final colour and rect
 * are known.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void UiDrawList::Build(const Scene& scene) {
  items_.clear();
  CanvasWalker::RootCanvases(scene, canvases_);
  for (const Canvas* canvas : canvases_) Append(*canvas);
}

void UiDrawList::Append(const Canvas& canvas) {
  float pixelsPerUnit = canvas.scaleFactor();
  CanvasWalker::Walk(canvas, [&](const CanvasWalker::Visit& visit) {
    UiDrawItem item;
    item.graphic = visit.graphic;
    item.color = visit.graphic->color;
    item.color.a *= visit.alpha;
    item.screenRect = visit.rect.Scaled(pixelsPerUnit);
    if (auto* image = dynamic_cast<const Image*>(visit.graphic)) {
      item.image = image;
      item.screenRect = image->DrawRect(visit.rect).Scaled(pixelsPerUnit);
      const Sprite* sprite = image->sprite();
      // A sprite without a texture is not passed on in the item, so its colour has to be mixed in
      // here.
      if (sprite && !sprite->HasTexture()) item.color = Tint(item.color, sprite->color);
      item.sprite = sprite && sprite->HasTexture() ? sprite : nullptr;
    } else if (auto* text = dynamic_cast<const Text*>(visit.graphic)) {
      item.text = text;
    } else {
      return;  // a graphic kind this list does not know how to draw
    }
    item.clipped = visit.clipped;
    item.clipRect = visit.clip.Scaled(pixelsPerUnit);
    // A scale factor of 2 and a scale.y of 1.5 give 3, so a fontSize of 40 comes out at 120
    // pixels.
    item.pixelScale = pixelsPerUnit * visit.placement.scale.y;
    item.sortOrder = canvas.sortOrder;
    // Tested this late because the sprite's tint can bring alpha to 0 and DrawRect can change the
    // rect.
    if (item.color.a <= 0 || item.screenRect.IsEmpty()) return;
    if (item.clipped && item.clipRect.Intersect(item.screenRect).IsEmpty()) return;
    items_.push_back(item);
  });
}

}  // namespace engine
