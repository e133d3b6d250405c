/*
 * Turns the render queue's label roots into a flat list of UI draw items in screen pixels. Build
 * projects each root's anchor point, sorts the roots by depth, then goes down each tree, where
 * AddGraphics appends an item per visible image or text. The items point at the scene's own
 * components, so they hold only while those objects live and until the next Build.
 */
#include "frontend/WorldLabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/RenderQueue.h"

namespace frontend {

namespace {

engine::Color Tint(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The columns' lengths are the scales along the axes, untouched by rotation. A billboard has one
// size, so a root scaled 1, 2, 1 counts as 2.
float LargestAxis(const Matrix4& m) {
  float largest = 0;
  for (int column = 0; column < 3; ++column) {
    largest = std::max(largest, engine::Vector3{m.at(0, column), m.at(1, column), m.at(2, column)}.Length());
  }
  return largest;
}

}  // namespace

void WorldLabels::Build(const RenderQueue& queue, int width, int height) {
  items_.clear();
  placed_.clear();
  const engine::Camera* camera = queue.camera();
  // The lists are already cleared, so leaving here shows no labels rather than last frame's.
  if (!camera || queue.labels().empty() || width <= 0 || height <= 0) return;
  const engine::Vector3 eye = queue.cameraPosition();
  const engine::Vector3 forward = queue.cameraRotation() * engine::Vector3::Forward();
  const float fieldOfView = camera->HasUsableProjection() ? camera->fieldOfView : engine::Camera::kDefaultFieldOfView;
  // Pixels covered by one world unit at depth 1. Dividing by 360 both halves the angle and turns
  // degrees to radians: 60 degrees at a height of 960 gives 480 / tan(30°), about 831, so at depth
  // 10 a unit covers about 83 pixels.
  const float focalPixels = 0.5f * static_cast<float>(height) / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  const Matrix4& viewProjection = queue.viewProjection();
  for (const RenderQueue::LabelRoot& root : queue.labels()) {
    const engine::Vector3 position = root.world.translation();
    // Measured along the view direction, not straight to the eye, so labels on one plane facing
    // the camera get the same scale at the middle and at the sides.
    const float depth = engine::Vector3::Dot(position - eye, forward);
    // A point behind the eye would project mirrored onto the screen.
    if (depth <= camera->nearClipPlane) continue;
    // Clip space by hand: the label's anchor point only.
    const engine::Vector3 clip = viewProjection.TransformPoint(position);
    const float w = viewProjection.at(3, 0) * position.x + viewProjection.at(3, 1) * position.y +
                    viewProjection.at(3, 2) * position.z + viewProjection.at(3, 3);
    // Maps -1..1 to pixels from the lower-left: 0.5 across a width of 540 lands at 405.
    const engine::Vector2 centre{(clip.x / w * 0.5f + 0.5f) * static_cast<float>(width),
                                 (clip.y / w * 0.5f + 0.5f) * static_cast<float>(height)};
    placed_.push_back({root.object, centre, LargestAxis(root.world) * focalPixels / depth, depth});
  }
  // Sorted before any item is made, since items keep the order they are appended in and later ones
  // cover earlier ones.
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  for (const Placed& label : placed_) {
    const auto& rect = *label.root->GetComponent<engine::RectTransform>();
    engine::RectPlacement placement;
    // Puts the pivot at the origin: a width of 2 with pivot 0.5 runs from -1 to 1. Adding `centre`
    // later therefore lands the pivot on the projected point.
    placement.local = {-rect.pivot.x * rect.sizeDelta.x, -rect.pivot.y * rect.sizeDelta.y, rect.sizeDelta.x,
                       rect.sizeDelta.y};
    placement.laidOut = true;
    AddGraphics(*label.root, placement, label);
    for (std::size_t i = 0; i < label.root->childCount(); ++i) Walk(*label.root->child(i), placement, label);
  }
}

// An inactive or destroyed object hides its whole subtree. One without a RectTransform hands its
// parent's placement on unchanged. Parents come before their children, so children draw on top.
void WorldLabels::Walk(const engine::GameObject& object, const engine::RectPlacement& parent, const Placed& label) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const engine::RectPlacement placement = rect ? rect->PlaceIn(parent) : parent;
  AddGraphics(object, placement, label);
  for (std::size_t i = 0; i < object.childCount(); ++i) Walk(*object.child(i), placement, label);
}

void WorldLabels::AddGraphics(const engine::GameObject& object, const engine::RectPlacement& placement,
                              const Placed& label) {
  const engine::Rect units = placement.CanvasRect();
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
    if (!graphic || !graphic->enabled()) continue;
    engine::UiDrawItem item;
    item.graphic = graphic;
    item.color = graphic->color;
    engine::Rect shown = units;
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      item.image = image;
      shown = image->DrawRect(units);
      const engine::Sprite* sprite = image->sprite();
      // A sprite without a texture is only a colour: it is multiplied into the item's, and the
      // item goes out with no sprite.
      if (sprite && !sprite->HasTexture()) item.color = Tint(item.color, sprite->color);
      item.sprite = sprite && sprite->HasTexture() ? sprite : nullptr;
    } else if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
      item.text = text;
    } else {
      continue;
    }
    item.screenRect = {label.centre.x + shown.x * label.pixelsPerUnit, label.centre.y + shown.y * label.pixelsPerUnit,
                       shown.width * label.pixelsPerUnit, shown.height * label.pixelsPerUnit};
    // The item's rectangle already includes the layout's scale, but this factor has to bring it in
    // separately.
    item.pixelScale = label.pixelsPerUnit * placement.scale.y;
    if (item.color.a <= 0 || item.screenRect.IsEmpty()) continue;
    items_.push_back(item);
  }
}

}  // namespace frontend
