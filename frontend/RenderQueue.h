#pragma once

#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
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
struct Mesh;
class Scene;
}  // namespace engine

namespace frontend {

// What one frame draws, read from the scene tree: the first active camera and light, every active
// mesh renderer with its world matrix that the camera can see, and the playing particle systems.
// Opaque items come sorted so that equal mesh and material sit together; transparent ones back to
// front. The vectors keep their capacity from frame to frame, so a steady scene allocates nothing.
class RenderQueue {
 public:
  // aspect: the picture's width over its height.
  void Collect(engine::Scene& scene, float aspect = 9.0f / 16.0f);

  const engine::Camera* camera() const { return camera_; }
  // The camera's projection times its view; a camera the projection cannot use keeps the last
  // good projection.
  const Matrix4& viewProjection() const { return viewProjection_; }
  engine::Vector3 cameraPosition() const { return cameraPosition_; }
  engine::Quaternion cameraRotation() const { return cameraRotation_; }

  bool hasLight() const { return light_ != nullptr; }
  // Unit vector pointing from the scene toward the light.
  engine::Vector3 towardLight() const { return towardLight_; }
  engine::Color lightColor() const { return lightColor_; }

  std::span<const DrawItem> opaque() const { return opaque_; }
  std::span<const DrawItem> transparent() const { return transparent_; }
  std::span<const ParticleEmitter> particles() const { return particles_; }
  // How far an item reaches from its centre, in world units (its mesh's bounding sphere).
  float RadiusOf(const DrawItem& item) const;
  // The centre of that sphere in the world.
  engine::Vector3 CentreOf(const DrawItem& item) const;

  // The roots of labels hung in the world: an object with a RectTransform outside any canvas.
  struct LabelRoot {
    const engine::GameObject* object = nullptr;
    Matrix4 world;
  };
  std::span<const LabelRoot> labels() const { return labels_; }

 private:
  void Visit(const engine::GameObject& object, const Matrix4& parentWorld);
  void AddRenderer(const engine::GameObject& object, const engine::Component& component, const Matrix4& world);
  static bool IsLabelRoot(const engine::GameObject& object);
  void TakeCamera(const engine::Camera& camera);
  void TakeLight(const engine::Light& light);
  void UpdateViewProjection(float aspect);
  void Cull();
  void SortItems();
  // Each mesh's bounding sphere in its own space, found the first time it is drawn.
  const std::pair<engine::Vector3, float>& BoundsOf(const engine::Mesh& mesh);
  static float LargestScale(const Matrix4& m);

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
  std::vector<LabelRoot> labels_;
  Matrix4 projection_ = Matrix4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000);
  Matrix4 viewProjection_;
  std::unordered_map<const engine::Mesh*, std::pair<engine::Vector3, float>> bounds_;
  std::set<std::string, std::less<>> reportedMissingMeshes_;
  bool insideCanvas_ = false;
};

}  // namespace frontend
