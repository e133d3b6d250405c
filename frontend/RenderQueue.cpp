#include "frontend/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frustum.h"
#include "frontend/MeshBounds.h"

namespace frontend {

void RenderQueue::Collect(engine::Scene& scene, float aspect) {
  scene_ = &scene;
  camera_ = nullptr;
  light_ = nullptr;
  towardLight_ = {0, 1, 0};
  lightColor_ = engine::Color::White();
  opaque_.clear();
  transparent_.clear();
  particles_.clear();
  labels_.clear();
  const Matrix4 identity;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) Visit(*scene.root(i), identity);
  if (camera_) {
    UpdateViewProjection(aspect);
    Cull();
  }
  SortItems();
}

void RenderQueue::UpdateViewProjection(float aspect) {
  if (camera_->HasUsableProjection() && aspect > 0 && std::isfinite(aspect)) {
    projection_ = Matrix4::Perspective(camera_->fieldOfView, aspect, camera_->nearClipPlane, camera_->farClipPlane);
  }
  viewProjection_ = projection_ * Matrix4::View(cameraPosition_, cameraRotation_);
}

// Drops what lies wholly outside the view, keeping the order of the rest.
void RenderQueue::Cull() {
  const Frustum frustum = Frustum::FromViewProjection(viewProjection_);
  auto outside = [&](const DrawItem& item) {
    const auto& [centre, radius] = BoundsOf(*item.mesh);
    return !frustum.IntersectsSphere(item.model.TransformPoint(centre), radius * LargestScale(item.model));
  };
  std::erase_if(opaque_, outside);
  std::erase_if(transparent_, outside);
}

float RenderQueue::LargestScale(const Matrix4& m) {
  float largest = 0;
  for (int column = 0; column < 3; ++column) {
    largest = std::max(largest, engine::Vector3{m.at(0, column), m.at(1, column), m.at(2, column)}.Length());
  }
  return largest;
}

// Every drawn item's mesh was measured while culling, so this only looks its bounds up.
float RenderQueue::RadiusOf(const DrawItem& item) const {
  const auto found = bounds_.find(item.mesh);
  return found == bounds_.end() ? 0.0f : found->second.second * LargestScale(item.model);
}

engine::Vector3 RenderQueue::CentreOf(const DrawItem& item) const {
  const auto found = bounds_.find(item.mesh);
  return item.model.TransformPoint(found == bounds_.end() ? engine::Vector3{} : found->second.first);
}

const std::pair<engine::Vector3, float>& RenderQueue::BoundsOf(const engine::Mesh& mesh) {
  auto found = bounds_.find(&mesh);
  if (found != bounds_.end()) return found->second;
  return bounds_.emplace(&mesh, MeshBounds(mesh)).first->second;
}

void RenderQueue::Visit(const engine::GameObject& object, const Matrix4& parentWorld) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  const engine::Transform& local = object.transform();
  const Matrix4 world =
      parentWorld * Matrix4::TranslationRotationScale(local.localPosition, local.localRotation, local.localScale);
  // Meshes standing on a canvas belong to the interface, which draws them in its own space.
  const bool outsideCanvas = !insideCanvas_ && !object.GetComponent<engine::Canvas>();
  const bool wasInsideCanvas = std::exchange(insideCanvas_, !outsideCanvas);
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (dynamic_cast<const engine::MeshRenderer*>(component.get())) {
      if (outsideCanvas) AddRenderer(object, *component, world);
    } else if (const auto* camera = dynamic_cast<const engine::Camera*>(component.get())) {
      if (!camera_) TakeCamera(*camera);
    } else if (const auto* light = dynamic_cast<const engine::Light*>(component.get())) {
      if (!light_) TakeLight(*light);
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
      if (particles->isPlaying()) {
        particles_.push_back({world.translation(), particles->kind, particles->time(), particles->duration});
      }
    }
  }
  if (IsLabelRoot(object)) labels_.push_back({&object, world});
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), world);
  insideCanvas_ = wasInsideCanvas;
}

bool RenderQueue::IsLabelRoot(const engine::GameObject& object) {
  if (!object.GetComponent<engine::RectTransform>()) return false;
  if (object.parent() && object.parent()->GetComponent<engine::RectTransform>()) return false;
  return engine::Canvas::RootCanvasOf(object) == nullptr;
}

void RenderQueue::AddRenderer(const engine::GameObject& object, const engine::Component& component,
                              const Matrix4& world) {
  const auto& renderer = static_cast<const engine::MeshRenderer&>(component);
  const engine::Material* material = renderer.drawnMaterial();
  if (!material || renderer.mesh.empty()) return;
  const engine::Mesh* mesh = scene_->resources().FindMesh(renderer.mesh);
  if (!mesh) {
    if (reportedMissingMeshes_.insert(renderer.mesh).second) {
      std::cerr << "dicehop: no mesh \"" << renderer.mesh << "\" for " << object.name() << "; it is not drawn\n";
    }
    return;
  }
  (material->transparent ? transparent_ : opaque_).push_back({mesh, material, world, 0});
}

void RenderQueue::TakeCamera(const engine::Camera& camera) {
  camera_ = &camera;
  cameraPosition_ = camera.transform().position();
  cameraRotation_ = camera.transform().rotation();
}

void RenderQueue::TakeLight(const engine::Light& light) {
  light_ = &light;
  towardLight_ = -light.transform().forward().Normalized();
  lightColor_ = {light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity, 1};
}

void RenderQueue::SortItems() {
  auto byBatch = [](const DrawItem& a, const DrawItem& b) {
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  };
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
    for (std::size_t i = begin; i < end; ++i) opaque_[i].cameraDistance = nearest;
    begin = end;
  }
  std::sort(opaque_.begin(), opaque_.end(), [&](const DrawItem& a, const DrawItem& b) {
    return a.cameraDistance != b.cameraDistance ? a.cameraDistance < b.cameraDistance : byBatch(a, b);
  });
  for (DrawItem& item : transparent_) item.cameraDistance = engine::Vector3::Distance(item.model.translation(), cameraPosition_);
  // Ties keep equal mesh and material together, so a row of equal tiles still batches.
  std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.cameraDistance != b.cameraDistance) return a.cameraDistance > b.cameraDistance;
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  });
}

}  // namespace frontend
