/*
 * Converts between screen pixels and canvas units through one scale factor, and finds the topmost
 * canvas over an object. The scale is worked out from the scene's input on each call, so a new
 * screen size or match setting needs no invalidation. size() and placement() build on that scale,
 * giving children the units ScreenToCanvas yields.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
  // Keeps log2 off zero and negative ratios; a scale of 1 also leaves size() a valid divisor.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // Blending logarithms keeps the result between the two ratios in proportion: halving one
  // side and doubling the other at 0.5 gives 1, where a linear blend would give 1.25.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ExpandScaleFor(Vector2 screen, Vector2 reference) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // A 1080x2400 screen against 1080x1920 gives min(1, 1.25) = 1, so the canvas becomes 1080x2400
  // units.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vector2 Canvas::screenSize() const {
  const Input& input = scene().input();
  return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
  if (screenMatchMode == ScreenMatchMode::Expand) return ExpandScaleFor(screenSize(), referenceResolution);
  return ScaleFor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vector2 Canvas::size() const { return screenSize() * (1.0f / scaleFactor()); }

Vector2 Canvas::ScreenToCanvas(Vector2 pixels) const { return pixels * (1.0f / scaleFactor()); }

Vector2 Canvas::CanvasToScreen(Vector2 units) const { return units * scaleFactor(); }

Rect Canvas::CanvasToScreen(const Rect& units) const { return units.Scaled(scaleFactor()); }

bool Canvas::IsRootCanvas() const {
  for (const GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (p->GetComponent<Canvas>()) return false;
  }
  return true;
}

RectPlacement Canvas::placement() const {
  Vector2 extent = size();
  RectPlacement placement;
  // Local origin is the centre: 1080x1920 spans from (-540, -960), and the pivot at (540, 960)
  // brings that corner to (0, 0).
  placement.local = {-extent.x * 0.5f, -extent.y * 0.5f, extent.x, extent.y};
  placement.pivotPosition = extent * 0.5f;
  placement.laidOut = true;
  return placement;
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const GameObject* o = &object; o; o = o->parent()) {
    // No early exit: a higher canvas overwrites a nearer one.
    if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

}  // namespace engine
