/*
 * Runs a WaterManager tile inside a scene and reads its alpha mask back pixel by pixel. SetUp
 * instantiates the tile from a template; a test then places box bodies, steps the scene once so
 * that overlaps are reported, and counts the pixels below 0.5 as holes. Alpha 1 is closed water
 * and alpha 0 an open hole.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SurfaceCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "level/WaterManager.h"

namespace {

// One tile whose 128 x 128 surface is centred on the origin and 128 units wide, so a world unit
// is a mask pixel and (0, 0) is texture coordinate (0.5, 0.5).
class WaterManagerTest : public ::testing::Test {
 protected:
  // Built as a template so the tile's parts are set before the manager wakes.
  void SetUp() override { water = BuildTile(); }

  WaterManager* BuildTile() {
    engine::Template source{"Water", [](engine::GameObject& tile) {
                              tile.SetTag("Water");
                              auto& volume = tile.AddComponent<engine::BoxCollider>();
                              volume.isTrigger = true;
                              volume.size = {128, 2, 128};
                              auto& renderer = tile.AddComponent<engine::MeshRenderer>();
                              renderer.sharedMaterial = std::make_shared<engine::Material>("water");
                              auto& surface = tile.AddComponent<engine::SurfaceCollider>();
                              surface.size = {128, 128};
                              auto& manager = tile.AddComponent<WaterManager>();
                              manager.Surface = &renderer;
                              manager.SurfaceCollider = &surface;
                            }};
    return scene.Instantiate(source)->GetComponent<WaterManager>();
  }

  engine::GameObject& Die(engine::Vector3 at, std::string tag = "") {
    engine::GameObject& die = scene.CreateObject("Die");
    die.SetTag(std::move(tag));
    die.transform().localPosition = at;
    die.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    die.AddComponent<engine::Rigidbody>();
    return die;
  }

  float Alpha(int x, int y) const { return water->WaterMask->GetPixel(x, y).a; }

  int Holes() const {
    int holes = 0;
    for (int y = 0; y < WaterManager::_textureSize; ++y) {
      for (int x = 0; x < WaterManager::_textureSize; ++x) holes += Alpha(x, y) < 0.5f;
    }
    return holes;
  }

  engine::Scene scene;
  WaterManager* water = nullptr;
};

TEST_F(WaterManagerTest, TheMaskStartsClearAndIsBoundToTheSurface) {
  ASSERT_NE(water->WaterMask, nullptr);
  EXPECT_EQ(water->WaterMask->width(), 128);
  EXPECT_EQ(water->WaterMask->format(), engine::TextureFormat::Alpha8);
  EXPECT_FALSE(water->WaterMask->mipChain());
  EXPECT_EQ(Holes(), 0);
  EXPECT_EQ(water->Surface->drawnMaterial()->GetTexture(engine::Material::kAlphaTexture), water->WaterMask);
}

TEST_F(WaterManagerTest, AnObjectEnteringPunchesAnEightByTenHoleThatClosesWhenItLeaves) {
  engine::GameObject& die = Die({0, 0, 0});
  scene.Step(1.0f / 30);
  // The die at the origin maps to pixel 64 (0.5 x 128). The block starts 4 pixels left and 5
  // below, so it covers x 60 to 67 and y 59 to 68, both ends included: 8 x 10 = 80.
  EXPECT_EQ(Holes(), 80);
  for (int x = 60; x <= 67; ++x) {
    for (int y = 59; y <= 68; ++y) EXPECT_EQ(Alpha(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(Alpha(59, 60), 1);
  EXPECT_EQ(Alpha(60, 69), 1);
  // Ten units up the one-unit box spans 9.5 to 10.5, clear of the volume that ends at 1, so the
  // next step must report the exit.
  die.transform().localPosition = {0, 10, 0};
  scene.Step(1.0f / 30);
  EXPECT_EQ(Holes(), 0);
}

TEST_F(WaterManagerTest, WaterObjectsAndBlocksPastTheEdgeLeaveTheMaskAlone) {
  Die({0, 0, 0}, "Water");
  // The centre falls on pixel 1 here, and 1 - 4 = -3. The block is dropped whole, not clipped to
  // the part that would still fit.
  Die({-63, 0, 0});  // the block would start left of pixel 0
  scene.Step(1.0f / 30);
  EXPECT_EQ(Holes(), 0);
}

TEST_F(WaterManagerTest, ClearingTheMaskClosesEveryHole) {
  Die({0, 0, 0});
  Die({20, 0, 20});
  scene.Step(1.0f / 30);
  // The dice stand 20 units apart on both axes, more than the 8 by 10 block, so the holes do not
  // overlap: 2 x 80.
  EXPECT_EQ(Holes(), 160);
  // Taken before the clear, since the mask must also gain a newer version and not merely read back
  // as closed.
  const auto version = water->WaterMask->version();
  water->ClearTexture();
  EXPECT_EQ(Holes(), 0);
  EXPECT_GT(water->WaterMask->version(), version);
}

}  // namespace
