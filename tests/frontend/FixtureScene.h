#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A small stand-in for a level: a camera high behind the origin looking down the +z axis, a
// light, a wide water plane and boxes standing on it.
namespace fixture {

constexpr engine::Color kSky{0.55f, 0.75f, 0.95f, 1};
constexpr engine::Color kWater{0.1f, 0.35f, 0.8f, 1};
constexpr engine::Color kTable{0.9f, 0.6f, 0.2f, 1};

engine::Mesh BoxMesh();
// A square in the xz plane, from -0.5 to 0.5, facing up, uv over the whole square.
engine::Mesh PlaneMesh();
void AddMeshes(engine::Scene& scene);
engine::GameObject& AddCamera(engine::Scene& scene);
engine::GameObject& AddLight(engine::Scene& scene);
engine::GameObject& AddRenderer(engine::Scene& scene, const char* name, const char* mesh,
                                std::shared_ptr<engine::Material> material, engine::Vector3 position,
                                engine::Vector3 scale = engine::Vector3::One());
// Camera, light, water and a 3 x 4 field of boxes ahead of the camera.
void BuildField(engine::Scene& scene);

}  // namespace fixture
