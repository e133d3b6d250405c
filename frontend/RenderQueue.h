#pragma once

#include <cstdint>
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
#include "frontend/Frustum.h"
#include "frontend/MeshBounds.h"
#include "frontend/ParticleEmitter.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Light;
struct Mesh;
class MeshRenderer;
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
  // Opaque items wholly outside the view, which may still throw a shadow into it.
  std::span<const DrawItem> outOfView() const { return outOfView_; }
  const Frustum& frustum() const { return frustum_; }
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
  // A renderer's mesh as last resolved. The resources only ever gain meshes, so a path that was
  // found keeps its mesh for as long as its object lives; the serial tells a new object from one
  // freed at the same address.
  struct MeshSlot {
    std::uint64_t objectSerial = 0;
    std::uintptr_t rendererAddress = 0;  // only compared: the renderer may be gone
    std::string path;
    const engine::Mesh* mesh = nullptr;
  };

  // An object's world matrix as last worked out, by walk order. Its parent's matrix is known by
  // the number it was given when computed, so the same number and the same local values give
  // the same matrix, bit for bit; most of the tree stands still from frame to frame.
  struct PlacementSlot {
    std::uint64_t parentVersion = 0;
    std::uint64_t version = 0;  // 0: never computed
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
    engine::Vector3 localScale;
    Matrix4 world;
  };
  // What a visit hands its children.
  struct Parent {
    const Matrix4& world;
    std::uint64_t version;
    bool hasRect;
  };

  void Visit(const engine::GameObject& object, const Parent& parent);
  // The object's world matrix, from the slot when nothing it depends on changed.
  const PlacementSlot& Place(const engine::GameObject& object, const Parent& parent);
  void AddRenderer(const engine::GameObject& object, const engine::MeshRenderer& renderer, const Matrix4& world);
  const engine::Mesh* MeshOf(const engine::GameObject& object, const engine::MeshRenderer& renderer);
  void TakeCamera(const engine::Camera& camera);
  void TakeLight(const engine::Light& light);
  void UpdateViewProjection(float aspect);
  void Cull();
  void SortItems();
  // Each mesh's bounding sphere in its own space, found the first time it is drawn.
  const MeshBox& BoundsOf(const engine::Mesh& mesh);
  static float LargestScale(const Matrix4& m);

  engine::Scene* scene_ = nullptr;
  const engine::Camera* camera_ = nullptr;
  engine::Vector3 cameraPosition_;
  engine::Quaternion cameraRotation_;
  const engine::Light* light_ = nullptr;
  engine::Vector3 towardLight_{0, 1, 0};
  engine::Color lightColor_ = engine::Color::White();
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> outOfView_;
  std::vector<DrawItem> transparent_;
  std::vector<ParticleEmitter> particles_;
  std::vector<LabelRoot> labels_;
  Matrix4 projection_ = Matrix4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000);
  Matrix4 viewProjection_;
  Frustum frustum_;
  std::unordered_map<const engine::Mesh*, MeshBox> bounds_;
  std::set<std::string, std::less<>> reportedMissingMeshes_;
  // One slot a drawable renderer in walk order, which stays the same from frame to frame.
  std::vector<MeshSlot> meshSlots_;
  std::size_t nextMeshSlot_ = 0;
  std::vector<PlacementSlot> placementSlots_;
  std::size_t nextPlacementSlot_ = 0;
  std::uint64_t lastVersion_ = 0;
  bool insideCanvas_ = false;
};

}  // namespace frontend
