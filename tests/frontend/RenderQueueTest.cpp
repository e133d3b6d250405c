#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureScene.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "frontend/RenderQueue.h"

namespace {

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

std::shared_ptr<engine::Material> Colour(engine::Color color, bool transparent = false) {
  auto material = std::make_shared<engine::Material>("m", color);
  material->transparent = transparent;
  return material;
}

}  // namespace

// The world matrix must place every vertex where the engine's own transform puts it, through
// parents that move, turn and scale.
TEST(RenderQueue, WorldMatricesAgreeWithTheTransformChain) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& parent = scene.CreateObject("Parent");
  parent.transform().localPosition = {1, 2, 5};
  parent.transform().localRotation = engine::Quaternion::Euler({10, 90, 30});
  parent.transform().localScale = {2, 1, 0.5f};
  engine::GameObject& child =
      fixture::AddRenderer(scene, "Child", "Meshes/Box", Colour(fixture::kTable), {1, 0, 3}, {1, 3, 1});
  child.SetParent(&parent, false);
  child.transform().localRotation = engine::Quaternion::Euler({0, -45, 20});

  frontend::RenderQueue queue;
  queue.Collect(scene);
  ASSERT_EQ(queue.opaque().size(), 1u);
  for (engine::Vector3 p : {engine::Vector3{0, 0, 0}, engine::Vector3{0.5f, -0.5f, 0.5f}, engine::Vector3{1, 2, 3}}) {
    ExpectNear(queue.opaque()[0].model.TransformPoint(p), child.transform().TransformPoint(p));
  }
}

TEST(RenderQueue, TakesOnlyWhatIsActiveEnabledAndDrawable) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& hiddenCamera = fixture::AddCamera(scene);
  hiddenCamera.SetActive(false);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 1, 2};
  auto table = Colour(fixture::kTable);
  const engine::Vector3 ahead{0, 0, 5};
  fixture::AddRenderer(scene, "Shown", "Meshes/Box", table, ahead);
  fixture::AddRenderer(scene, "Hidden", "Meshes/Box", table, ahead).SetActive(false);
  fixture::AddRenderer(scene, "Disabled", "Meshes/Box", table, ahead).GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  fixture::AddRenderer(scene, "NoMesh", "Meshes/Missing", table, ahead);
  fixture::AddRenderer(scene, "NoMaterial", "Meshes/Box", nullptr, ahead);
  engine::GameObject& parentHidden = scene.CreateObject("Folder");
  fixture::AddRenderer(scene, "UnderHidden", "Meshes/Box", table, ahead).SetParent(&parentHidden);
  parentHidden.SetActive(false);

  frontend::RenderQueue queue;
  queue.Collect(scene);
  EXPECT_EQ(queue.opaque().size(), 1u);
  ASSERT_NE(queue.camera(), nullptr);
  EXPECT_EQ(&queue.camera()->gameObject(), &camera);
  ExpectNear(queue.cameraPosition(), {0, 1, 2});
  EXPECT_FALSE(queue.hasLight());
}

TEST(RenderQueue, GroupsOpaqueBatchesAndSortsTransparentBackToFront) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  fixture::AddCamera(scene).transform().localPosition = {0, 0, 0};
  auto red = Colour({1, 0, 0, 1});
  auto blue = Colour({0, 0, 1, 1});
  auto glass = Colour({1, 1, 1, 0.5f}, true);
  // Interleaved on purpose: the queue must bring equal mesh and material together.
  for (int i = 0; i < 3; ++i) {
    fixture::AddRenderer(scene, "Red", "Meshes/Box", red, {0, 0, float(i)});
    fixture::AddRenderer(scene, "Blue", "Meshes/Box", blue, {0, 0, float(i)});
    fixture::AddRenderer(scene, "RedPlane", "Meshes/Plane", red, {0, 0, float(i)});
  }
  for (float z : {5.0f, 20.0f, 10.0f}) fixture::AddRenderer(scene, "Glass", "Meshes/Plane", glass, {0, 0, z});

  frontend::RenderQueue queue;
  queue.Collect(scene);
  int runs = 1;
  for (std::size_t i = 1; i < queue.opaque().size(); ++i) runs += queue.opaque()[i].SharesBatchWith(queue.opaque()[i - 1]) ? 0 : 1;
  EXPECT_EQ(runs, 3);
  ASSERT_EQ(queue.transparent().size(), 3u);
  EXPECT_FLOAT_EQ(queue.transparent()[0].cameraDistance, 20);
  EXPECT_FLOAT_EQ(queue.transparent()[1].cameraDistance, 10);
  EXPECT_FLOAT_EQ(queue.transparent()[2].cameraDistance, 5);
}

TEST(RenderQueue, CollectsPlayingParticleSystemsOnly) {
  engine::Scene scene;
  engine::GameObject& burst = scene.CreateObject("Burst");
  burst.transform().localPosition = {3, 1, 4};
  auto& playing = burst.AddComponent<engine::ParticleSystem>();
  playing.kind = 2;
  scene.CreateObject("Idle").AddComponent<engine::ParticleSystem>();
  scene.Step(0.1f);
  playing.Play();

  frontend::RenderQueue queue;
  queue.Collect(scene);
  ASSERT_EQ(queue.particles().size(), 1u);
  EXPECT_EQ(queue.particles()[0].kind, 2);
  ExpectNear(queue.particles()[0].position, {3, 1, 4});
}

// What the camera cannot see costs nothing; what reaches into the view by its size stays.
TEST(RenderQueue, DropsWhatLiesWhollyOutsideTheView) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 0, 0};
  camera.transform().localRotation = {};
  auto table = Colour(fixture::kTable);
  fixture::AddRenderer(scene, "Ahead", "Meshes/Box", table, {0, 0, 10});
  fixture::AddRenderer(scene, "Behind", "Meshes/Box", table, {0, 0, -10});
  fixture::AddRenderer(scene, "FarLeft", "Meshes/Box", table, {-50, 0, 10});
  fixture::AddRenderer(scene, "BeyondFar", "Meshes/Box", table, {0, 0, 2000});
  fixture::AddRenderer(scene, "WideLeft", "Meshes/Box", table, {-50, 0, 10}, {95, 1, 1});
  frontend::RenderQueue queue;
  queue.Collect(scene, 0.5f);
  std::vector<engine::Vector3> kept;
  for (const frontend::DrawItem& item : queue.opaque()) kept.push_back(item.model.translation());
  ASSERT_EQ(kept.size(), 2u);
  std::sort(kept.begin(), kept.end(), [](auto a, auto b) { return a.x < b.x; });
  ExpectNear(kept[0], {-50, 0, 10});
  ExpectNear(kept[1], {0, 0, 10});
}
