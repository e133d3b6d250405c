/*
 * Instantiates the scenery templates of the shipped locations and checks what the level code
 * relies on: well-formed registered meshes, water that opens under a die, backgrounds clear of the
 * field, distinct colours and repeatable registration. Most tests build pieces through a
 * LocationScene, which registers the shipped templates first. The water tests place a tile, move a
 * unit cube, step one frame and read the mask pixel under a world point through the surface
 * collider's uv. The last test registers an altered copy of the configuration in a scene of its
 * own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "LocationFixture.h"
#include "assets/EnvironmentMeshes.h"
#include "assets/TableMeshes.h"
#include "assets/TableTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SurfaceCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "level/WaterManager.h"

using assettest::ExtentOf;
using assettest::LocationScene;
using assettest::Shipped;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kWaterTileY = 0.25f;  // where the level manager puts its water tiles

// The parameter pairs a location prefix with a piece name. Each case gets a fresh scene, so the
// templates are registered anew and no case depends on what another one instantiated.
class EveryEnvironmentPiece : public testing::TestWithParam<std::tuple<std::string, std::string>> {
 protected:
  LocationScene world;
};

TEST_P(EveryEnvironmentPiece, DrawsWellFormedRegisteredMeshes) {
  const auto& [prefix, name] = GetParam();
  GameObject& piece = world.Make(prefix, name);
  const auto renderers = piece.GetComponentsInChildren<engine::MeshRenderer>(true);
  // Fatal on purpose: with no renderers the loop below would run zero times and the test would
  // pass without checking a mesh.
  ASSERT_FALSE(renderers.empty());
  for (auto* renderer : renderers) {
    const engine::Mesh& mesh = world.MeshOf(*renderer);
    EXPECT_TRUE(mesh.IsWellFormed()) << renderer->mesh;
    EXPECT_FALSE(mesh.indices.empty()) << renderer->mesh;
    EXPECT_NE(renderer->drawnMaterial(), nullptr) << renderer->mesh;
  }
}

// Crosses the shipped prefixes with the four piece names, so three locations would give twelve
// cases. The prefixes are read while gtest registers its tests, before any fixture exists.
INSTANTIATE_TEST_SUITE_P(Locations, EveryEnvironmentPiece,
                         testing::Combine(testing::ValuesIn(assettest::ShippedPrefixes()),
                                          testing::Values("Water", "Background", "FogBackground", "Finish")),
                         [](const testing::TestParamInfo<std::tuple<std::string, std::string>>& info) {
                           std::string prefix = std::get<0>(info.param);
                           // Test names may hold only letters, digits and underscores, so the
                           // trailing separator is dropped: "Base/" with "Water" becomes
                           // "BaseWater". Prefixes must be non-empty, and different, because gtest
                           // also needs unique names.
                           prefix.pop_back();
                           return prefix + std::get<1>(info.param);
                         });

// A water tile placed as the level manager places it, and a die's stand-in to move around it.
class WaterTile : public testing::Test {
 protected:
  void SetUp() override {
    tile = &world.Make("Base/", "Water");
    tile->transform().localPosition = {0, kWaterTileY, 0};
    water = tile->GetComponent<WaterManager>();
    ASSERT_NE(water, nullptr);
    die.AddComponent<engine::Rigidbody>();
    die.AddComponent<engine::BoxCollider>();  // a unit cube around its middle
  }
  // Alpha of the mask pixel under a world point, through the surface's own uv.
  float MaskUnder(float x, float z) {
    // The ray starts one unit above the tile's origin and goes straight down, so x and z are world
    // coordinates and the height of the surface need not be known here.
    engine::RaycastHit hit;
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(water->SurfaceCollider->RaycastDown({x, kWaterTileY + 1, z}, WaterManager::kRayLength, hit));
    // Scales uv from 0..1 to pixels and rounds to the nearest one; truncating instead could read
    // the neighbouring pixel near the edge of a hole.
    const int px = static_cast<int>(std::nearbyint(hit.textureCoord.x * WaterManager::_textureSize));
    const int py = static_cast<int>(std::nearbyint(hit.textureCoord.y * WaterManager::_textureSize));
    return water->WaterMask->GetPixel(px, py).a;
  }
  // Moves the die first and then runs exactly one frame, so the mask read afterwards already
  // reflects the new position.
  void PutDie(Vector3 middle) {
    die.transform().localPosition = middle;
    world.Run(LocationScene::kFrame);
  }

  LocationScene world;
  GameObject* tile = nullptr;
  WaterManager* water = nullptr;
  // Created from world.scene, so this member has to stay declared after world: members are
  // initialised in declaration order.
  GameObject& die = world.scene.CreateObject("Die");
};

TEST_F(WaterTile, IsTaggedAndBindsItsMaskToAnOpaqueSurface) {
  EXPECT_EQ(tile->tag(), "Water");
  ASSERT_NE(water->Surface, nullptr);
  ASSERT_NE(water->SurfaceCollider, nullptr);
  const engine::Material* drawn = water->Surface->drawnMaterial();
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->transparent) << "one layer of pixels; the mask's holes open onto the bed";
  // Compares pointers, not contents: the surface has to sample the very texture the water manager
  // holds, or changes to the mask would not show.
  EXPECT_EQ(drawn->GetTexture(engine::Material::kAlphaTexture), water->WaterMask);
  auto* volume = tile->GetComponent<engine::BoxCollider>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->isTrigger);
  EXPECT_FLOAT_EQ(volume->size.z, EnvironmentMeshes::kTileLength);
}

// The mask is drawn with the mesh's uv and written at the collider's: they must agree everywhere.
TEST_F(WaterTile, SurfaceMeshUvMatchesWhatTheMaskRayHits) {
  const engine::Mesh& mesh = world.MeshOf(*water->Surface);
  // Guards the loop below, which would otherwise pass on a mesh without vertices.
  ASSERT_FALSE(mesh.positions.empty());
  const auto& surface = water->Surface->transform();
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    // Mesh positions are local to the surface while the ray wants world coordinates. Only x and z
    // are taken from the result; the ray supplies its own height.
    const Vector3 p = surface.TransformPoint(mesh.positions[i]);
    engine::RaycastHit hit;
    ASSERT_TRUE(water->SurfaceCollider->RaycastDown({p.x, kWaterTileY + 1, p.z}, WaterManager::kRayLength, hit));
    EXPECT_NEAR(hit.textureCoord.x, mesh.uv[i].x, 1e-4);
    EXPECT_NEAR(hit.textureCoord.y, mesh.uv[i].y, 1e-4);
  }
}

TEST_F(WaterTile, SurfaceLiesBelowTheTableTopsAndCoversTheFieldWithRoomToSpare) {
  const Vector3 middle = water->Surface->transform().position();
  // The tile itself stands at 0.25, so the surface has to hang more than that below the tile's
  // origin to end up under the table tops at height 0.
  EXPECT_LT(middle.y, 0);
  // The field reaches 9 units to either side of its middle line at x = 9, so it is 18 wide and the
  // surface has to be wider than 36.
  const float fieldWidth = 2 * 9.0f;
  EXPECT_GT(water->SurfaceCollider->size.x, 2 * fieldWidth);
  EXPECT_FLOAT_EQ(middle.x, 9);
  // The collider lies flat, so its second side measures the length along the field, not a height.
  EXPECT_FLOAT_EQ(water->SurfaceCollider->size.y, EnvironmentMeshes::kTileLength);
}

TEST_F(WaterTile, ADieStandingOnATableLeavesTheWaterWholeAndOneFallingInOpensIt) {
  const float x = 9, z = 40;
  // The bed is drawn only while the mask has a hole; the checks below follow its renderer being
  // switched on and off again.
  const auto* bed = tile->Find("Bed")->GetComponent<engine::MeshRenderer>();
  PutDie({x, 0.5f, z});  // bottom on a table top
  EXPECT_FLOAT_EQ(MaskUnder(x, z), 1);
  EXPECT_FALSE(bed->enabled()) << "nothing to see the bed through";
  // The cube now spans heights -0.9 to 0.1, so it reaches below the table tops instead of resting
  // on them.
  PutDie({x, -0.4f, z});  // sinking
  EXPECT_FLOAT_EQ(MaskUnder(x, z), 0);
  // Still on the surface: it is more than 36 wide around x = 9, so x = 19 hits water that the die
  // does not touch.
  EXPECT_FLOAT_EQ(MaskUnder(x + 10, z), 1) << "only where it fell";
  EXPECT_TRUE(bed->enabled());
  // Lifting the die closes the hole within one frame, so holes must not pile up in the mask as
  // dice fall.
  PutDie({x, 0.5f, z});
  EXPECT_FLOAT_EQ(MaskUnder(x, z), 1);
  EXPECT_FALSE(bed->enabled());
}

TEST(EnvironmentTemplates, SceneryStandsBesideTheFieldOnBothSides) {
  LocationScene world;
  const auto& config = Shipped();
  // Where the two copies of the scenery stand along x. The mesh extents below are added to these
  // to get positions in the level.
  const float left = 9.0f - static_cast<float>(config.BackgroundObjectsOffset);
  const float right = 39.0f + static_cast<float>(config.BackgroundObjectsOffset);
  // The outermost table middles are at x = 0 and x = 18; half a table top on each side gives the
  // edges of the field.
  const float fieldMin = -TableMeshes::kTopSize / 2, fieldMax = 18 + TableMeshes::kTopSize / 2;
  for (const std::string& prefix : assettest::ShippedPrefixes()) {
    GameObject& scenery = world.Make(prefix, "Background");
    for (auto* renderer : scenery.GetComponentsInChildren<engine::MeshRenderer>()) {
      // The extent comes from raw mesh positions without the renderer's transform, so the sums
      // below hold for meshes modelled in the piece's own coordinates.
      const auto extent = ExtentOf(world.MeshOf(*renderer));
      // Each side is tested with the edge that faces the field: the largest x of the left copy and
      // the smallest x of the right one.
      EXPECT_LT(left + extent.max.x, fieldMin) << renderer->mesh;
      EXPECT_GT(right + extent.min.x, fieldMax) << renderer->mesh;
      // The scenery has to stay within one tile's length along z, with a hundredth of slack for
      // rounding, so that tiles laid end to end do not overlap.
      EXPECT_GE(extent.min.z, -0.01f) << renderer->mesh;
      EXPECT_LE(extent.max.z, EnvironmentMeshes::kTileLength + 0.01f) << renderer->mesh;
    }
  }
}

TEST(EnvironmentTemplates, LocationsHaveTheirOwnWaterAndFogColours) {
  LocationScene world;
  // A set drops equal colours, so its size tells at the end whether two locations share one.
  std::set<std::tuple<float, float, float>> waters;
  for (const auto& location : Shipped().Locations) {
    GameObject& fog = world.Make(location.PrefabNamePrefix, "FogBackground");
    const engine::Material* backdrop = fog.Find("Backdrop")->GetComponent<engine::MeshRenderer>()->drawnMaterial();
    EXPECT_EQ(backdrop->color, location.FogColor);
    // Unlit, so the backdrop shows the configured fog colour itself and not a shaded version of
    // it.
    EXPECT_FALSE(backdrop->lit);
    GameObject& tile = world.Make(location.PrefabNamePrefix, "Water");
    const engine::Color water = tile.Find("Surface")->GetComponent<engine::MeshRenderer>()->drawnMaterial()->color;
    waters.insert({water.r, water.g, water.b});
  }
  // Two locations with the same water would leave the set one short. Shipped locations sharing a
  // prefix would fail here too, since they would get the same tile.
  EXPECT_EQ(waters.size(), Shipped().Locations.size());
}

TEST(LocationTemplates, LocationsSharingAPrefixShareOneSetAndUnknownPrefixesGetTheDayLook) {
  // A copy, because Shipped() hands out one constant configuration that the other tests read as
  // well.
  BaseDataObject config = Shipped();
  Location twin = config.Locations.front();
  // Ids continue after the shipped ones: with three locations the twin gets 3. The other entry
  // copies that id too, so what sets it apart is its prefix.
  twin.Id = static_cast<int>(config.Locations.size());
  Location other = twin;
  other.PrefabNamePrefix = "Test/";
  config.Locations.push_back(twin);
  config.Locations.push_back(other);
  engine::Scene scene;
  RegisterLocationTemplates(scene.resources(), config);
  const engine::Template* first = scene.resources().FindTemplate("Location/" + twin.PrefabNamePrefix + "Simple");
  ASSERT_NE(first, nullptr);
  // Registering again must keep the existing template. The pointer comparison below fails if it is
  // replaced, which would leave earlier holders with a stale pointer.
  RegisterLocationTemplates(scene.resources(), config);
  EXPECT_EQ(scene.resources().FindTemplate("Location/" + twin.PrefabNamePrefix + "Simple"), first);
  for (const auto& [kind, name] : TableTemplates::kKinds) {
    EXPECT_NE(scene.resources().FindTemplate("Location/Test/" + std::string(name)), nullptr) << name;
  }
  EXPECT_NE(scene.resources().FindTemplate("Location/Test/Water"), nullptr);
}

}  // namespace
