#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "frontend/DrawItem.h"
#include "frontend/ParticleEmitter.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Light;
class Scene;
}  // namespace engine

namespace frontend {

// What one frame draws, read from the scene tree: the first active camera and light, every active
// mesh renderer with its world matrix, and the playing particle systems. Opaque items come sorted
// so that equal mesh and material sit together; transparent ones back to front. The vectors keep
// their capacity from frame to frame, so a steady scene allocates nothing here.
class RenderQueue {
 public:
  void Collect(engine::Scene& scene);

  const engine::Camera* camera() const { return camera_; }
  engine::Vector3 cameraPosition() const { return cameraPosition_; }
  engine::Quaternion cameraRotation() const { return cameraRotation_; }

  bool hasLight() const { return light_ != nullptr; }
  // Unit vector pointing from the scene toward the light.
  engine::Vector3 towardLight() const { return towardLight_; }
  engine::Color lightColor() const { return lightColor_; }

  std::span<const DrawItem> opaque() const { return opaque_; }
  std::span<const DrawItem> transparent() const { return transparent_; }
  std::span<const ParticleEmitter> particles() const { return particles_; }

 private:
  void Visit(const engine::GameObject& object, const Matrix4& parentWorld);
  void AddRenderer(const engine::GameObject& object, const engine::Component& component, const Matrix4& world);
  void TakeCamera(const engine::Camera& camera);
  void TakeLight(const engine::Light& light);
  void SortItems();

  engine::Scene* scene_ = nullptr;
  const engine::Camera* camera_ = nullptr;
  engine::Vector3 cameraPosition_;
  engine::Quaternion cameraRotation_;
  const engine::Light* light_ = nullptr;
  engine::Vector3 towardLight_{0, 1, 0};
  engine::Color lightColor_ = engine::Color::White();
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> transparent_;
  std::vector<ParticleEmitter> particles_;
  std::set<std::string, std::less<>> reportedMissingMeshes_;
};

}  // namespace frontend
