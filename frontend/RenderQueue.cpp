/*
 * Turns the scene tree into one frame's draw lists. Collect resets the frame's state and walks the
 * tree depth first, passing each object's world matrix down to its children; with a camera it then
 * culls, and last it sorts. Matrices and resolved meshes are remembered in slots handed out in
 * walk order, so both slot counters must restart with each walk. Culling also fills the bounds
 * that RadiusOf and CentreOf read afterwards.
 */
#include "frontend/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frustum.h"

namespace frontend {

namespace {

using Kinds = engine::ComponentKinds<engine::MeshRenderer, engine::Camera, engine::Light, engine::ParticleSystem,
                                     engine::Canvas, engine::RectTransform>;
constexpr Kinds::Mask kMeshRenderer = Kinds::Bit<engine::MeshRenderer>();
constexpr Kinds::Mask kCamera = Kinds::Bit<engine::Camera>();
constexpr Kinds::Mask kLight = Kinds::Bit<engine::Light>();
constexpr Kinds::Mask kParticleSystem = Kinds::Bit<engine::ParticleSystem>();
constexpr Kinds::Mask kCanvas = Kinds::Bit<engine::Canvas>();
constexpr Kinds::Mask kRectTransform = Kinds::Bit<engine::RectTransform>();
// Canvases and rects are left out: they steer the walk but have no case in the component loop.
constexpr Kinds::Mask kTaken = kMeshRenderer | kCamera | kLight | kParticleSystem;

// Equal down to the bit, so a NaN equals itself and -0 differs from 0: what a matrix made from
// the value depends on.
template <class T>
bool SameBits(const T& a, const T& b) {
  // The comparison reads raw bytes, which has a meaning only for plain values.
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// The lists are cleared, not released, and the items point at the scene's meshes and materials, so
// they hold only while those live.
void RenderQueue::Collect(engine::Scene& scene, float aspect) {
  scene_ = &scene;
  camera_ = nullptr;
  light_ = nullptr;
  towardLight_ = {0, 1, 0};
  lightColor_ = engine::Color::White();
  opaque_.clear();
  outOfView_.clear();
  transparent_.clear();
  particles_.clear();
  labels_.clear();
  nextMeshSlot_ = 0;
  nextPlacementSlot_ = 0;
  const Matrix4 identity;
  // Version 0 is never given to an object, since lastVersion_ is raised before use. Parent keeps a
  // reference to the matrix, so identity has to outlive the walk.
  const Parent top{identity, 0, false};
  for (std::size_t i = 0; i < scene.rootCount(); ++i) Visit(*scene.root(i), top);
  // With no camera nothing is culled, and the view-projection, frustum and camera position stay as
  // the previous frame left them.
  if (camera_) {
    UpdateViewProjection(aspect);
    Cull();
  }
  SortItems();
}

void RenderQueue::UpdateViewProjection(float aspect) {
  // The aspect is a divisor in Perspective. A picture of no height arrives here as 0 and keeps the
  // earlier projection, while the view below still follows the camera.
  if (camera_->HasUsableProjection() && aspect > 0 && std::isfinite(aspect)) {
    projection_ = Matrix4::Perspective(camera_->fieldOfView, aspect, camera_->nearClipPlane, camera_->farClipPlane);
  }
  viewProjection_ = projection_ * Matrix4::View(cameraPosition_, cameraRotation_);
}

// Drops what lies wholly outside the view, keeping the order of the rest. The opaque items
// dropped are set aside, as their shadows may still fall in view.
void RenderQueue::Cull() {
  frustum_ = Frustum::FromViewProjection(viewProjection_);
  auto outside = [&](const DrawItem& item) {
    // Bounds are in mesh space, so the centre goes through the model matrix, the radius grows by
    // the largest scale and the half sizes become three world-space half edges.
    const MeshBox& box = BoundsOf(*item.mesh);
    const engine::Vector3 centre = item.model.TransformPoint(box.centre);
    // The sphere is the tighter fit for round meshes, the box for long and flat ones.
    return !frustum_.IntersectsSphere(centre, box.radius * LargestScale(item.model)) ||
           !frustum_.IntersectsBox(centre, {item.model.axis(0) * box.halfSize.x, item.model.axis(1) * box.halfSize.y,
                                            item.model.axis(2) * box.halfSize.z});
  };
  std::size_t kept = 0;
  for (const DrawItem& item : opaque_) {
    if (outside(item)) {
      outOfView_.push_back(item);
    } else {
      // Compacts in place: kept never passes the item being read, so no unread item is
      // overwritten.
      opaque_[kept++] = item;
    }
  }
  opaque_.resize(kept);
  std::erase_if(transparent_, outside);
}

// The columns' lengths are the scales, without their signs: scales of 1, -3 and 2 give 3, which
// makes the sphere wide enough for the most stretched axis.
float RenderQueue::LargestScale(const Matrix4& m) {
  float largest = 0;
  for (int column = 0; column < 3; ++column) {
    largest = std::max(largest, m.axis(column).Length());
  }
  return largest;
}

// Every drawn item's mesh was measured while culling, so this only looks its bounds up.
float RenderQueue::RadiusOf(const DrawItem& item) const {
  const auto found = bounds_.find(item.mesh);
  // A mesh not yet measured, as when no camera has led to a cull, counts as a point.
  return found == bounds_.end() ? 0.0f : found->second.radius * LargestScale(item.model);
}

engine::Vector3 RenderQueue::CentreOf(const DrawItem& item) const {
  const auto found = bounds_.find(item.mesh);
  return item.model.TransformPoint(found == bounds_.end() ? engine::Vector3{} : found->second.centre);
}

const MeshBox& RenderQueue::BoundsOf(const engine::Mesh& mesh) {
  auto found = bounds_.find(&mesh);
  if (found != bounds_.end()) return found->second;
  // References into an unordered_map survive later insertions, so the result stays good while
  // other meshes are added. The box is measured once per address and does not follow later changes
  // to the vertices.
  return bounds_.emplace(&mesh, MeshBounds(mesh)).first->second;
}

// Handles one object and then its children, parents first because a child's matrix is built on its
// parent's.
void RenderQueue::Visit(const engine::GameObject& object, const Parent& parent) {
  // Leaves out the whole branch and takes no slots for it, so objects after it shift to other
  // slots and may be worked out anew that frame.
  if (!object.activeSelf() || object.IsDestroyed()) return;
  object.PrefetchChildren();
  // A copy: visiting the children may move the slots.
  const PlacementSlot placement = Place(object, parent);
  const Matrix4& world = placement.world;
  // Disabled components count here too, so a disabled canvas still keeps the meshes below it out
  // of the scene's lists.
  Kinds::Mask kinds = 0;
  for (const auto& component : object.components()) kinds |= Kinds::Of(*component);
  // Meshes standing on a canvas belong to the interface, which draws them in its own space.
  const bool outsideCanvas = !insideCanvas_ && !(kinds & kCanvas);
  // The flag covers the whole branch below and is put back at the end, so that the next sibling is
  // not taken for part of this canvas.
  const bool wasInsideCanvas = std::exchange(insideCanvas_, !outsideCanvas);
  if (kinds & kTaken) {
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      const Kinds::Mask kind = Kinds::Of(*component);
      if (kind & kMeshRenderer) {
        if (outsideCanvas) AddRenderer(object, Kinds::As<engine::MeshRenderer>(*component), world);
      } else if (kind & kCamera) {
        // The first enabled camera in walk order wins, even one on a canvas; the light is chosen
        // the same way.
        if (!camera_) TakeCamera(Kinds::As<engine::Camera>(*component));
      } else if (kind & kLight) {
        if (!light_) TakeLight(Kinds::As<engine::Light>(*component));
      } else if (kind & kParticleSystem) {
        const auto& particles = Kinds::As<engine::ParticleSystem>(*component);
        if (particles.isPlaying()) {
          particles_.push_back({world.translation(), particles.kind, particles.time(), particles.duration});
        }
      }
    }
  }
  // A label's root is the outermost rect of its branch, with no canvas at or above it.
  const bool hasRect = (kinds & kRectTransform) != 0;
  if (hasRect && !parent.hasRect && outsideCanvas) labels_.push_back({&object, world});
  // The children refer to this call's own copy of the matrix, which lives until the loop below is
  // done.
  const Parent self{world, placement.version, hasRect};
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), self);
  insideCanvas_ = wasInsideCanvas;
}

// A slot is matched by its inputs, not by its object: whichever object reaches it, the same parent
// version and the same local bits give the same matrix. A recomputed parent gets a new version,
// which forces its children to be recomputed, and so on down the branch.
const RenderQueue::PlacementSlot& RenderQueue::Place(const engine::GameObject& object, const Parent& parent) {
  if (nextPlacementSlot_ == placementSlots_.size()) placementSlots_.emplace_back();
  PlacementSlot& slot = placementSlots_[nextPlacementSlot_++];
  const engine::Transform& local = object.transform();
  // The version test is needed because an unused slot's parentVersion of 0 already equals that of
  // a root.
  if (slot.version != 0 && slot.parentVersion == parent.version && SameBits(slot.localPosition, local.localPosition) &&
      SameBits(slot.localRotation, local.localRotation) && SameBits(slot.localScale, local.localScale)) {
    return slot;
  }
  slot.parentVersion = parent.version;
  // Numbers are not reused between slots, so a child cannot mistake one parent's matrix for
  // another's.
  slot.version = ++lastVersion_;
  slot.localPosition = local.localPosition;
  slot.localRotation = local.localRotation;
  slot.localScale = local.localScale;
  slot.world =
      parent.world * Matrix4::TranslationRotationScale(local.localPosition, local.localRotation, local.localScale);
  return slot;
}

void RenderQueue::AddRenderer(const engine::GameObject& object, const engine::MeshRenderer& renderer,
                              const Matrix4& world) {
  const engine::Material* material = renderer.drawnMaterial();
  // Leaves before MeshOf, so a renderer with nothing to draw takes no mesh slot.
  if (!material || renderer.mesh.empty()) return;
  const engine::Mesh* mesh = MeshOf(object, renderer);
  if (!mesh) {
    // The insert succeeds only for a new path, so a missing mesh is reported once, however many
    // objects or frames ask for it.
    if (reportedMissingMeshes_.insert(renderer.mesh).second) {
      engine::Console::Error("no mesh \"" + renderer.mesh + "\" for " + object.name() + "; it is not drawn");
    }
    return;
  }
  (material->transparent ? transparent_ : opaque_).push_back({mesh, material, world, 0});
}

// Saves the lookup by path while the same renderer of the same object comes up at the same place
// in the walk with its path unchanged. When the walk shifts, the slot fails the comparison and is
// filled again.
const engine::Mesh* RenderQueue::MeshOf(const engine::GameObject& object, const engine::MeshRenderer& renderer) {
  if (nextMeshSlot_ == meshSlots_.size()) meshSlots_.emplace_back();
  MeshSlot& slot = meshSlots_[nextMeshSlot_++];
  const auto address = reinterpret_cast<std::uintptr_t>(&renderer);
  if (slot.mesh && slot.objectSerial == object.serial() && slot.rendererAddress == address && slot.path == renderer.mesh) {
    return slot.mesh;
  }
  // A missing mesh is looked for again every frame: it may be added later.
  slot.objectSerial = object.serial();
  slot.rendererAddress = address;
  slot.path = renderer.mesh;
  slot.mesh = scene_->resources().FindMesh(renderer.mesh);
  return slot.mesh;
}

void RenderQueue::TakeCamera(const engine::Camera& camera) {
  camera_ = &camera;
  cameraPosition_ = camera.transform().position();
  cameraRotation_ = camera.transform().rotation();
}

void RenderQueue::TakeLight(const engine::Light& light) {
  light_ = &light;
  // Forward is the way the light travels, so it is negated to point back at the source.
  towardLight_ = -light.transform().forward().Normalized();
  // Intensity is multiplied in here, so a channel may pass 1: 0.8 at intensity 2 gives 1.6.
  lightColor_ = {light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity, 1};
}

// Both lists are ordered by distance from the camera to each item's origin, not to its bounds.
// Drawing joins only neighbouring items into a batch, so the order also decides the number of draw
// calls.
void RenderQueue::SortItems() {
  auto byBatch = [](const DrawItem& a, const DrawItem& b) {
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  };
  // Equal mesh and material must be adjacent before the loop below can find each batch as one run.
  std::sort(opaque_.begin(), opaque_.end(), byBatch);
  // Batches go nearest first, so the depth test spares the pixels behind them (the lake bed
  // under the tables); each batch is keyed by its nearest item and stays together.
  for (std::size_t begin = 0; begin < opaque_.size();) {
    std::size_t end = begin;
    float nearest = 1e30f;
    while (end < opaque_.size() && opaque_[end].SharesBatchWith(opaque_[begin])) {
      nearest = std::min(nearest, engine::Vector3::Distance(opaque_[end].model.translation(), cameraPosition_));
      ++end;
    }
    // The whole batch takes the nearest distance: items at 2 and 9 are both keyed 2, so both go
    // before another batch at 5.
    for (std::size_t i = begin; i < end; ++i) opaque_[i].cameraDistance = nearest;
    begin = end;
  }
  std::sort(opaque_.begin(), opaque_.end(), [&](const DrawItem& a, const DrawItem& b) {
    // Falling back on mesh and material keeps two batches with the same key from mixing.
    return a.cameraDistance != b.cameraDistance ? a.cameraDistance < b.cameraDistance : byBatch(a, b);
  });
  for (DrawItem& item : transparent_) item.cameraDistance = engine::Vector3::Distance(item.model.translation(), cameraPosition_);
  // Ties keep equal mesh and material together, so a row of equal tiles still batches.
  std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    // Farthest first, because blending needs what lies behind to be drawn already; here each item
    // keeps its own distance, even if that splits a batch.
    if (a.cameraDistance != b.cameraDistance) return a.cameraDistance > b.cameraDistance;
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  });
}

}  // namespace frontend
