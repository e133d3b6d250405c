/*
 * Shared support for the location tests: the shipped configuration, a scene with its templates
 * registered, and a bounding box for meshes. Tests create a LocationScene, take pieces from it by
 * prefix and name, look up the meshes their renderers refer to and step time with Run().
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BuiltInConfig.h"
#include "assets/LocationTemplates.h"
#include "data/BaseDataObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace assettest {

// Parsed on the first call and then shared by reference for the rest of the run; a test that needs
// changes has to work on a copy.
inline const BaseDataObject& Shipped() {
  static const BaseDataObject config = BaseDataObject::Parse(BuiltInConfigText(), "assets/data.json");
  return config;
}

inline std::vector<std::string> ShippedPrefixes() {
  std::vector<std::string> prefixes;
  for (const auto& location : Shipped().Locations) prefixes.push_back(location.PrefabNamePrefix);
  return prefixes;
}

// A scene holding every shipped location's templates, and a level manager's stand-in to put copies under.
class LocationScene {
 public:
  // The scene is declared further down but is still built before this body runs, since members are
  // initialised first.
  LocationScene() { RegisterLocationTemplates(scene.resources(), Shipped()); }

  engine::GameObject& Make(const std::string& prefix, const std::string& name) {
    // The parts are simply joined, so the prefix has to bring its own slash: "Base/" and "Water"
    // give "Location/Base/Water".
    engine::GameObject* made = scene.Instantiate("Location/" + prefix + name, &manager);
    EXPECT_NE(made, nullptr) << prefix << name;
    return *made;
  }
  const engine::Mesh& MeshOf(const engine::MeshRenderer& renderer) {
    const engine::Mesh* mesh = scene.resources().FindMesh(renderer.mesh);
    EXPECT_NE(mesh, nullptr) << renderer.mesh;
    // Lets the caller carry on with an empty mesh after the failure is recorded. It is static so
    // that the returned reference stays valid.
    static const engine::Mesh kEmpty;
    return mesh ? *mesh : kEmpty;
  }
  const engine::Mesh& MeshOf(engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    EXPECT_NE(renderer, nullptr) << object.name();
    static const engine::Mesh kEmpty;
    return renderer ? MeshOf(*renderer) : kEmpty;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  static constexpr float kFrame = 1.0f / 30;
  engine::Scene scene;
  // Built from scene, so it must remain declared below it.
  engine::GameObject& manager = scene.CreateObject("LevelManager");
};

struct Extent {
  // Starts inside out so that the first point replaces both corners; a mesh without points keeps
  // these values.
  engine::Vector3 min{1e9f, 1e9f, 1e9f};
  engine::Vector3 max{-1e9f, -1e9f, -1e9f};
};

inline Extent ExtentOf(const engine::Mesh& mesh) {
  Extent e;
  for (engine::Vector3 p : mesh.positions) {
    e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z)};
    e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z)};
  }
  return e;
}

}  // namespace assettest
