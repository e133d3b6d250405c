/*
 * Creates every table kind for every shipped location in a small test world and checks the parts
 * that the level code relies on: view, trigger, carried item, meshes, and height above the water.
 * The parameterised tests cover each pair of location prefix and kind. The single tests run the
 * world's clock to follow the collapse and the pick-up flash, and compare measurements and colours
 * between tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "LocationFixture.h"
#include "assets/BurstFlash.h"
#include "assets/TableAnimations.h"
#include "assets/TableMeshes.h"
#include "assets/TableTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "level/LevelCellView.h"

using assettest::ExtentOf;
using assettest::LocationScene;
using engine::GameObject;

namespace {

// The kinds expected to have both an item and a pick-up effect; for the rest the view must leave
// both pointers null.
bool CarriesItem(TableType kind) {
  return kind == TableType::Buf1 || kind == TableType::Buf2 || kind == TableType::Buf3 || kind == TableType::Buf4 ||
         kind == TableType::Money;
}

// The parameter is a location prefix and an index into kKinds, whose entries pair the table type
// with the name used to create it.
class EveryTable : public testing::TestWithParam<std::tuple<std::string, int>> {
 protected:
  const std::string& prefix() const { return std::get<0>(GetParam()); }
  TableType kind() const { return TableTemplates::kKinds[std::get<1>(GetParam())].first; }
  std::string name() const { return std::string(TableTemplates::kKinds[std::get<1>(GetParam())].second); }
  LocationScene world;
};

TEST_P(EveryTable, IsAViewWithATriggerAndItsKindsParts) {
  GameObject& table = world.Make(prefix(), name());
  auto* view = table.GetComponent<LevelCellView>();
  ASSERT_NE(view, nullptr);
  auto* collider = table.GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_GE(collider->size.x, 1.5f);
  EXPECT_GE(collider->size.z, 1.5f);

  EXPECT_EQ(view->Buff != nullptr, CarriesItem(kind()));
  EXPECT_EQ(view->BuffEffect != nullptr, CarriesItem(kind()));
  // A plain condition is enough, since the checks above have already failed if the item is missing
  // on a kind that should carry one.
  if (view->Buff) {
    EXPECT_EQ(view->Buff->parent(), &table);
    EXPECT_TRUE(view->Buff->activeSelf());
    EXPECT_GT(view->Buff->transform().localPosition.y, 0) << "items stand on the top";
  }
  if (view->BuffEffect) {
    EXPECT_FALSE(view->BuffEffect->activeSelf()) << "the effect waits for the pick-up";
    auto* particles = view->BuffEffect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The effect object starts inactive, so with playOnAwake set, switching it on is all the view
    // has to do to play the particles.
    EXPECT_TRUE(particles->playOnAwake);
  }
  EXPECT_EQ(view->DestroyAnimator != nullptr, kind() == TableType::Destroyable);
  if (view->DestroyAnimator) {
    EXPECT_NE(&view->DestroyAnimator->gameObject(), &table) << "the clip must not move the pooled root";
    ASSERT_NE(view->DestroyAnimator->controller, nullptr);
  }
}

TEST_P(EveryTable, DrawsWellFormedRegisteredMeshesWithMaterials) {
  GameObject& table = world.Make(prefix(), name());
  const auto renderers = table.GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_GE(renderers.size(), 2u);
  for (auto* renderer : renderers) {
    const engine::Mesh& mesh = world.MeshOf(*renderer);
    EXPECT_TRUE(mesh.IsWellFormed()) << renderer->mesh;
    EXPECT_FALSE(mesh.indices.empty()) << renderer->mesh;
    EXPECT_NE(renderer->drawnMaterial(), nullptr) << renderer->mesh;
  }
}

// A die stands on the top at y = 0, and the legs go down through the water.
TEST_P(EveryTable, TopIsAtZeroAndLegsReachIntoTheWater) {
  GameObject& table = world.Make(prefix(), name());
  const auto body = ExtentOf(world.MeshOf(*table.Find("Body")));
  // The trap's top may be at another height, but its legs still have to reach down like the
  // others.
  if (kind() != TableType::Trap) {
    EXPECT_NEAR(body.max.y, 0, 0.15f);
  }
  EXPECT_LT(body.min.y, -2) << "into the water";
}

std::vector<std::string> Prefixes() { return assettest::ShippedPrefixes(); }

// Range excludes its end, so the indices are 0 to 8. A kind added to kKinds is not tested until
// this range grows with it.
INSTANTIATE_TEST_SUITE_P(
    Locations, EveryTable, testing::Combine(testing::ValuesIn(Prefixes()), testing::Range(0, 9)),
    [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
      std::string prefix = std::get<0>(info.param);
      // Test names may not contain a slash, so "Base/" with "Slider" becomes "BaseSlider".
      prefix.pop_back();  // the slash
      return prefix + std::string(TableTemplates::kKinds[std::get<1>(info.param)].second);
    });

TEST(TableTemplates, SliderSegmentsSpanOneLineSoARunReadsAsOneSlide) {
  LocationScene world;
  GameObject& slider = world.Make("Base/", "Slider");
  const auto body = ExtentOf(world.MeshOf(*slider.Find("Body")));
  // Each segment is as long as the gap between table centres and reaches half of it to either
  // side, so one segment ends exactly where the next begins. The trigger has the same length,
  // leaving no gap in the run.
  const float spacing = static_cast<float>(assettest::Shipped().DistanceBetweenTable);
  EXPECT_FLOAT_EQ(body.max.z - body.min.z, spacing);
  EXPECT_FLOAT_EQ(body.max.z, spacing / 2);
  EXPECT_FLOAT_EQ(slider.GetComponent<engine::BoxCollider>()->size.z, spacing);
}

TEST(TableTemplates, CollapseSinksAndTiltsTheBodyAndAReusedTableStandsAgain) {
  LocationScene world;
  GameObject& table = world.Make("Neon/", "Destroyable");
  auto& view = *table.GetComponent<LevelCellView>();
  GameObject& body = *table.Find("Body");
  world.Run(0.1f);
  view.Destroy();
  // Runs a little past the end of the clip, so the body is measured in its final pose.
  world.Run(TableAnimations::kCollapseSeconds + 0.1f);
  EXPECT_NEAR(body.transform().localPosition.y, -TableAnimations::kCollapseDepth, 0.01f);
  EXPECT_NE(body.transform().localRotation, engine::Quaternion::Identity());
  EXPECT_EQ(table.transform().localPosition, engine::Vector3::Zero()) << "the level's placement is untouched";

  // Back from the pool.
  table.SetActive(false);
  table.SetActive(true);
  world.Run(0.1f);
  EXPECT_EQ(body.transform().localPosition, engine::Vector3::Zero());
  EXPECT_EQ(body.transform().localRotation, engine::Quaternion::Identity());
  EXPECT_TRUE(table.GetComponent<engine::BoxCollider>()->isTrigger);
}

TEST(TableTemplates, PickUpFlashesTheBurstOnlyWhileTheParticlesPlay) {
  LocationScene world;
  GameObject& table = world.Make("Glow/", "Buf2");
  auto& view = *table.GetComponent<LevelCellView>();
  world.Run(0.1f);
  view.ConsumeBuff();
  // One frame is enough for the burst to appear; the full second run later takes it past its end.
  world.Run(LocationScene::kFrame);
  GameObject& burst = *view.BuffEffect->Find("Burst");
  EXPECT_TRUE(view.BuffEffect->activeInHierarchy());
  EXPECT_TRUE(burst.activeSelf());
  EXPECT_EQ(view.BuffEffect->GetComponent<engine::ParticleSystem>()->kind, BurstFlash::kPickUpParticleKind);
  world.Run(1);
  EXPECT_FALSE(burst.activeSelf()) << "nothing is left over the taken item";
}

TEST(TableTemplates, LocationsPaintTheirTablesDifferently) {
  LocationScene world;
  std::set<std::tuple<float, float, float>> tops;
  for (const std::string& prefix : assettest::ShippedPrefixes()) {
    const engine::Mesh& mesh = world.MeshOf(*world.Make(prefix, "Simple").Find("Body"));
    // The first vertex colour of the body stands for the location's paint. Two locations with the
    // same colour would collapse into one entry and leave the set smaller than the list of
    // prefixes.
    const engine::Color c = mesh.colors.front();
    tops.insert({c.r, c.g, c.b});
  }
  EXPECT_EQ(tops.size(), assettest::ShippedPrefixes().size());
}

}  // namespace
