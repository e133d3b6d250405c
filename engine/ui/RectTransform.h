#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class Canvas;

// Lays its object out inside the parent's rect. The anchors are fractions of the parent rect;
// where they coincide sizeDelta is the size, where they spread it is added to the spread.
// anchoredPosition moves the pivot from the anchors' pivot-weighted point. The object's
// Transform localScale (x, y) scales the rect and everything below it about the pivot.
// The parent is the nearest ancestor with a RectTransform, or the root canvas; objects
// without one in between pass their parent's rect through. Rotation is not applied.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Fill the parent: anchors at its corners, no margins.
  void Stretch();

  // The rect around the pivot in the object's own units (what layout code calls its rect).
  Rect rect() const;
  RectPlacement PlaceIn(const RectPlacement& parent) const;
  RectPlacement placement() const;
  Rect CanvasRect() const;
  // Pixels from the bottom-left of the screen.
  Rect ScreenRect() const;
  Canvas* canvas() const;
  // What anchoredPosition and sizeDelta are measured in: the parent's placement.
  RectPlacement parentPlacement() const;
};

}  // namespace engine
