#include <gtest/gtest.h>

#include <memory>

#include "FixtureScene.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/CanvasMeshList.h"
#include "frontend/RenderQueue.h"

namespace {

// A box in a 200 x 100 cell whose centre is 300 units right of and 400 up from the bottom-left
// corner of a 1080 x 1920 canvas, the box turned a quarter round and lifted 50 units.
class CanvasMeshListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::AddMeshes(scene);
    canvas.AddComponent<engine::Canvas>();
    auto& rect = cell.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {300, 400};
    rect.sizeDelta = {200, 100};
    cell.transform().localPosition.z = -50;
    box.transform().localRotation = engine::Quaternion::Euler({0, 90, 0});
    renderer.mesh = "Meshes/Box";
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("die", engine::Color{1, 0.5f, 0.25f, 1}));
  }

  engine::Scene scene;
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  engine::GameObject& cell = scene.CreateObject("Cell", &canvas);
  engine::GameObject& box = scene.CreateObject("Box", &cell);
  engine::MeshRenderer& renderer = box.AddComponent<engine::MeshRenderer>();
  frontend::CanvasMeshList list;
};

TEST_F(CanvasMeshListTest, FitsTheMeshIntoItsRectInPicturePixels) {
  renderer.material().SetInt("_Closed", 1);
  renderer.material().SetVector("_CustomClipRect", engine::Vector4{100, 0, 980, 1920});
  list.Build(scene, 540, 960);  // half the canvas's screen each way
  ASSERT_EQ(list.items().size(), 1u);
  const auto& item = list.items()[0];
  const engine::Vector3 middle = item.model.TransformPoint({0, 0, 0});
  EXPECT_NEAR(middle.x, 150, 1e-3f);
  EXPECT_NEAR(middle.y, 200, 1e-3f);
  EXPECT_NEAR(middle.z, -25, 1e-3f);
  // The box's corner reaches as far as the smaller side allows: 50 pixels from the middle.
  const engine::Vector3 corner = item.model.TransformPoint({0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(engine::Vector3::Distance(corner, middle), 25, 1e-3f);
  // A quarter turn about the up axis carries +x onto -z, toward the viewer.
  const engine::Vector3 side = item.model.TransformPoint({0.5f, 0, 0});
  EXPECT_NEAR(side.x, 150, 1e-3f);
  EXPECT_LT(side.z, middle.z);
  EXPECT_TRUE(item.closed);
  EXPECT_EQ(item.color, (engine::Color{1, 0.5f, 0.25f, 1}));
  ASSERT_TRUE(item.clipped);
  EXPECT_FLOAT_EQ(item.clip.xMin(), 50);
  EXPECT_FLOAT_EQ(item.clip.xMax(), 490);
  EXPECT_FLOAT_EQ(item.clip.yMax(), 960);

  frontend::RenderQueue world;
  world.Collect(scene);
  EXPECT_TRUE(world.opaque().empty()) << "the interface's meshes are not the world's";
}

TEST_F(CanvasMeshListTest, AnOpaqueFullScreenCoverLaterHidesTheMeshesBeforeIt) {
  auto& cover = scene.CreateObject("Blocker", &canvas);
  cover.AddComponent<engine::RectTransform>().Stretch();
  auto& shade = cover.AddComponent<engine::Image>();
  for (const auto& [alpha, shown] : {std::pair{0.6f, false}, std::pair{0.0f, true}}) {
    shade.color.a = alpha;
    list.Build(scene, 1080, 1920);
    EXPECT_EQ(list.items().size(), shown ? 1u : 0u) << alpha;
  }
  // An advertisement on a canvas of its own, deeper in the tree but sorted above, covers too.
  auto& services = scene.CreateObject("Services");
  auto& overlay = scene.CreateObject("Overlay", &services);
  overlay.AddComponent<engine::Canvas>().sortOrder = 100;
  auto& panel = scene.CreateObject("Panel", &overlay);
  panel.AddComponent<engine::RectTransform>().Stretch();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.96f};
  list.Build(scene, 1080, 1920);
  EXPECT_TRUE(list.items().empty());
  overlay.GetComponent<engine::Canvas>()->sortOrder = -1;
  list.Build(scene, 1080, 1920);
  EXPECT_EQ(list.items().size(), 1u) << "drawn first, it covers nothing";
  services.SetActive(false);

  shade.color.a = 0.6f;
  cover.SetActive(false);
  list.Build(scene, 1080, 1920);
  EXPECT_EQ(list.items().size(), 1u);
  box.SetActive(false);
  list.Build(scene, 1080, 1920);
  EXPECT_TRUE(list.items().empty());
}

}  // namespace
