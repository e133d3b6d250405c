/*
 * Builds a flat, ordered list of meshes to draw from the canvas trees. Build resets the list and
 * visits each root canvas; Visit goes down the tree parent first, emptying the list when an object
 * covers the screen and passing enabled mesh renderers to Add. Add turns a renderer into an Item
 * with a pixel-space matrix, colour and clip. Mesh bounds are the one result kept from build to
 * build.
 */
#include "frontend/CanvasMeshList.h"

#include <algorithm>
#include <string_view>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace frontend {

namespace {

constexpr std::string_view kCustomClipRect = "_CustomClipRect";
constexpr std::string_view kClipRect = "_ClipRect";
constexpr std::string_view kClosed = "_Closed";
// What is this opaque hides what lies under it.
constexpr float kCoveringAlpha = 0.5f;

// The search starts at the object itself, so a mesh on an object with its own rect is fitted to
// that rect.
const engine::RectTransform* NearestRect(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (const auto* rect = at->GetComponent<engine::RectTransform>()) return rect;
  }
  return nullptr;
}

// The canvas-unit depth of an object: its own z and its ancestors'.
float DepthOf(const engine::GameObject& object) {
  float depth = 0;
  for (const engine::GameObject* at = &object; at; at = at->parent()) depth += at->transform().localPosition.z;
  return depth;
}

// The transforms from just below `top` down to `object`, in the mesh's own units.
Matrix4 ChainBelow(const engine::GameObject& object, const engine::GameObject& top) {
  Matrix4 chain;
  for (const engine::GameObject* at = &object; at && at != &top; at = at->parent()) {
    const engine::Transform& local = at->transform();
    // Each parent goes on the left, so a vertex is moved by the object's own transform first and
    // by the one just below `top` last. If `object` is `top`, the loop never runs and the matrix
    // keeps its initial value.
    chain = Matrix4::TranslationRotationScale(local.localPosition, local.localRotation, local.localScale) * chain;
  }
  return chain;
}

}  // namespace

void CanvasMeshList::Build(engine::Scene& scene, int width, int height) {
  scene_ = &scene;
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
  items_.clear();
  // The canvases the interface draws, in the order it draws them.
  engine::CanvasWalker::RootCanvases(scene, canvases_);
  for (const engine::Canvas* canvas : canvases_) Visit(canvas->gameObject(), *canvas);
}

void CanvasMeshList::Visit(const engine::GameObject& object, const engine::Canvas& canvas) {
  // An inactive or dying object takes its whole subtree with it, and its cover is not tested
  // either.
  if (!object.activeSelf() || object.IsDestroyed()) return;
  // Tested before this object's own renderers and children are added, so a cover removes only what
  // was listed earlier and meshes standing on it survive.
  if (Covers(object, canvas)) items_.clear();
  for (const auto& component : object.components()) {
    const auto* renderer = engine::ComponentCast<const engine::MeshRenderer>(component.get());
    if (renderer && renderer->enabled()) Add(object, *renderer, canvas);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), canvas);
}

bool CanvasMeshList::Covers(const engine::GameObject& object, const engine::Canvas& canvas) const {
  const auto* graphic = object.GetComponent<engine::Graphic>();
  if (!graphic || !graphic->enabled() || !graphic->raycastTarget || graphic->color.a < kCoveringAlpha) return false;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  // The comparison is in the canvas's own screen units, with half a unit of slack for rounding: on
  // a 1080 wide screen, a rect from 0.4 to 1079.6 still covers the width.
  const engine::Rect shown = rect->ScreenRect().Normalized();
  const engine::Vector2 screen = canvas.screenSize();
  return shown.xMin() <= 0.5f && shown.yMin() <= 0.5f && shown.xMax() >= screen.x - 0.5f &&
         shown.yMax() >= screen.y - 0.5f;
}

void CanvasMeshList::Add(const engine::GameObject& object, const engine::MeshRenderer& renderer,
                         const engine::Canvas& canvas) {
  const engine::Material* material = renderer.drawnMaterial();
  const engine::Mesh* mesh = renderer.mesh.empty() ? nullptr : scene_->resources().FindMesh(renderer.mesh);
  const engine::RectTransform* rect = NearestRect(object);
  const engine::Vector2 screen = canvas.screenSize();
  // The screen size is a divisor below, so an empty screen must leave here, along with anything
  // that has no mesh, material or rect.
  if (!material || !mesh || !rect || screen.x <= 0 || screen.y <= 0) return;
  const MeshBox& bounds = BoundsOf(*mesh);
  if (bounds.radius <= 0) return;

  // Canvas screen units to picture pixels, separately for each axis: a 1080 wide screen drawn into
  // a 540 wide picture gives kx 0.5.
  const float kx = width_ / screen.x;
  const float ky = height_ / screen.y;
  const engine::Rect place = rect->ScreenRect().Normalized();
  const float side = std::min(place.width * kx, place.height * ky);
  // The bounding sphere's diameter is fitted to the smaller side, so turning the mesh about its
  // centre does not push it out of the rect. A 200 by 100 rect at scale 0.5 has side 50; with
  // radius 2 that gives 12.5 pixels a unit.
  const float pixelsPerUnit = side / (2 * bounds.radius);
  const engine::GameObject& top = rect->gameObject();
  const float depth = DepthOf(top) * canvas.scaleFactor() * kx;
  const engine::Vector3 middle{(place.xMin() + place.width * 0.5f) * kx, (place.yMin() + place.height * 0.5f) * ky,
                               depth};

  Item item;
  item.mesh = mesh;
  // Read from right to left: the bounds centre moves to the origin, the transforms below the rect
  // apply in mesh units, then the result is scaled to pixels, turned by the rect's own rotation
  // and moved to the middle of the rect.
  item.model = Matrix4::TranslationRotationScale(middle, top.transform().localRotation,
                                                 {pixelsPerUnit, pixelsPerUnit, pixelsPerUnit}) *
               ChainBelow(object, top) * Matrix4::TranslationRotationScale(-bounds.centre, {}, engine::Vector3::One());
  item.color = material->color;
  item.closed = material->GetInt(kClosed) != 0;
  const std::string_view clipKey = material->HasVector(kCustomClipRect) ? kCustomClipRect : kClipRect;
  if (material->HasVector(clipKey)) {
    const engine::Vector4 clip = material->GetVector(clipKey);
    item.clipped = true;
    // The material's corners are in canvas screen units, so they take the same scale as the rect.
    item.clip = engine::Rect::MinMax({clip.x * kx, clip.y * ky}, {clip.z * kx, clip.w * ky});
  }
  items_.push_back(item);
}

const MeshBox& CanvasMeshList::BoundsOf(const engine::Mesh& mesh) {
  auto found = bounds_.find(&mesh);
  if (found != bounds_.end()) return found->second;
  return bounds_.emplace(&mesh, MeshBounds(mesh)).first->second;
}

}  // namespace frontend
