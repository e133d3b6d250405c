#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class GameObject;

// The root of a UI tree. It scales a layout made for referenceResolution to the screen: the
// scale is a logarithmic blend of the width and height ratios, so matchWidthOrHeight 0 follows
// the width, 1 the height. With expand the scale is the smaller of the two ratios instead, so
// the whole reference resolution stays on every screen shape and the canvas grows along the
// longer side (what a phone layout anchored to the centre and the edges needs). Canvas units and screen pixels both start at the bottom-left
// corner, as touches do. Higher sortOrder draws later and is hit first; among equal orders
// the later canvas in the scene is on top. A canvas below another canvas is just a panel of it.
class Canvas : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  static float ScaleFor(Vector2 screen, Vector2 reference, float match);
  static float ExpandScaleFor(Vector2 screen, Vector2 reference);

  // Screen pixels per canvas unit for the scene's current screen size.
  float scaleFactor() const;
  Vector2 screenSize() const;
  // The canvas in its own units: the screen divided by the scale.
  Vector2 size() const;
  Vector2 ScreenToCanvas(Vector2 pixels) const;
  Vector2 CanvasToScreen(Vector2 units) const;
  Rect CanvasToScreen(const Rect& units) const;

  bool IsRootCanvas() const;
  // What the canvas's children are laid out in: the whole canvas, pivot at its centre.
  RectPlacement placement() const;

  // The root canvas that object is drawn on, or nullptr.
  static Canvas* RootCanvasOf(const GameObject& object);
};

}  // namespace engine
