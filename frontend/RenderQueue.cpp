#include "frontend/RenderQueue.h"

#include <algorithm>
#include <iostream>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace frontend {

void RenderQueue::Collect(engine::Scene& scene) {
  scene_ = &scene;
  camera_ = nullptr;
  light_ = nullptr;
  towardLight_ = {0, 1, 0};
  lightColor_ = engine::Color::White();
  opaque_.clear();
  transparent_.clear();
  particles_.clear();
  const Matrix4 identity;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) Visit(*scene.root(i), identity);
  SortItems();
}

void RenderQueue::Visit(const engine::GameObject& object, const Matrix4& parentWorld) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  const engine::Transform& local = object.transform();
  const Matrix4 world =
      parentWorld * Matrix4::TranslationRotationScale(local.localPosition, local.localRotation, local.localScale);
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (dynamic_cast<const engine::MeshRenderer*>(component.get())) {
      AddRenderer(object, *component, world);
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
  for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), world);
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
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  });
  for (DrawItem& item : transparent_) item.cameraDistance = engine::Vector3::Distance(item.model.translation(), cameraPosition_);
  // Ties keep equal mesh and material together, so a row of equal tiles still batches.
  std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.cameraDistance != b.cameraDistance) return a.cameraDistance > b.cameraDistance;
    return a.mesh != b.mesh ? std::less<>{}(a.mesh, b.mesh) : std::less<>{}(a.material, b.material);
  });
}

}  // namespace frontend
