/*
 * Supplies meshes made in code and a ready field scene for tests, with no asset files. AddMeshes
 * registers the meshes under resource paths, and renderers name them by those same strings, so the
 * two must match. BuildField puts the pieces together; AddCamera, AddLight and AddRenderer also
 * work alone and return the new object for further changes.
 */
#include "FixtureScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace fixture {

// Every face has four vertices of its own, 24 in all, because the three faces meeting at a corner
// need different normals.
engine::Mesh BoxMesh() {
  engine::Mesh box;
  box.name = "box";
  const engine::Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const engine::Vector3& n : normals) {
    // Two axes across the face, so its corners are n/2 +- u/2 +- v/2.
    const engine::Vector3 u = n.y != 0 ? engine::Vector3{1, 0, 0} : engine::Vector3{0, 1, 0};
    // u must not be parallel to n or this product would be zero, hence the x axis for top and
    // bottom. For n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1), so the first corner is (0.5,
    // -0.5, -0.5).
    const engine::Vector3 v = engine::Vector3::Cross(n, u);
    // Taken before the corners are added: the second face starts at 4 and its triangles are 4, 5,
    // 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(box.positions.size());
    for (const auto& [a, b] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
      box.positions.push_back(n * 0.5f + u * (0.5f * a) + v * (0.5f * b));
      box.normals.push_back(n);
    }
    box.indices.insert(box.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return box;
}

engine::Mesh PlaneMesh() {
  engine::Mesh plane;
  plane.name = "plane";
  plane.positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  plane.normals.assign(4, {0, 1, 0});
  plane.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  plane.indices = {0, 1, 2, 0, 2, 3};
  return plane;
}

void AddMeshes(engine::Scene& scene) {
  scene.resources().AddMesh("Meshes/Box", std::make_shared<const engine::Mesh>(BoxMesh()));
  scene.resources().AddMesh("Meshes/Plane", std::make_shared<const engine::Mesh>(PlaneMesh()));
}

engine::GameObject& AddCamera(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("Camera");
  object.transform().localPosition = {0, 6, -8};
  // Tilted 30 degrees down from a height of 6, the view meets y = 0 about 10.4 ahead, near z = 2.4
  // among the field's tables.
  object.transform().localRotation = engine::Quaternion::Euler({30, 0, 0});
  object.AddComponent<engine::Camera>().backgroundColor = kSky;
  return object;
}

engine::GameObject& AddLight(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("Light");
  object.transform().localRotation = engine::Quaternion::Euler({50, -30, 0});
  object.AddComponent<engine::Light>();
  return object;
}

engine::GameObject& AddRenderer(engine::Scene& scene, const char* name, const char* mesh,
                                std::shared_ptr<engine::Material> material, engine::Vector3 position,
                                engine::Vector3 scale) {
  engine::GameObject& object = scene.CreateObject(name);
  object.transform().localPosition = position;
  object.transform().localScale = scale;
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(std::move(material));
  return object;
}

void BuildField(engine::Scene& scene) {
  AddMeshes(scene);
  AddCamera(scene);
  AddLight(scene);
  scene.renderSettings().fog = false;
  AddRenderer(scene, "Water", "Meshes/Plane", std::make_shared<engine::Material>("water", kWater), {0, -0.2f, 20},
              {60, 1, 60});
  // One material shared by all twelve tables, so changing it changes them together.
  auto table = std::make_shared<engine::Material>("table", kTable);
  for (int line = 0; line < 4; ++line) {
    for (int place = -1; place <= 1; ++place) {
      // Boxes 1.6 wide stand 2 apart, leaving gaps of 0.4, and their undersides at -0.2 are level
      // with the water.
      AddRenderer(scene, "Table", "Meshes/Box", table, {place * 2.0f, 0, line * 2.0f}, {1.6f, 0.4f, 1.6f});
    }
  }
}

}  // namespace fixture
