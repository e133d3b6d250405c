/*
 * Checks downward raycasts against a flat, scaled surface. Hits must report the point, the
 * distance and texture coordinates that run from 0 to 1 across the tile; misses must leave the
 * caller's result as it was. Each case builds its own tile, so no state carries over.
 */
#include <gtest/gtest.h>

#include "engine/physics/SurfaceCollider.h"
#include "engine/scene/Scene.h"

using engine::GameObject;
using engine::RaycastHit;
using engine::Scene;
using engine::SurfaceCollider;
using engine::Vector3;

namespace {

// A water tile 10 wide (x) and 20 deep (z), its surface at y = 2, centred on (5, 2, 10).
struct Tile {
  Scene scene;
  GameObject& object = scene.CreateObject("Water");
  SurfaceCollider& surface = object.AddComponent<SurfaceCollider>();
  Tile() {
    object.transform().localPosition = {5, 2, 10};
    object.transform().localScale = {10, 1, 20};
  }
};

}  // namespace

TEST(SurfaceCollider, ADownwardRayGivesTextureCoordinatesFromTheLowerCorner) {
  struct Case {
    Vector3 origin;
    float u, v;
  };
  const Case cases[] = {
      {{5, 3, 10}, 0.5f, 0.5f},  // centre
      {{0, 3, 0}, 0, 0},         // lower corner, on the edge
      {{10, 3, 20}, 1, 1},       // upper corner, on the edge
      {{7.5f, 3, 0}, 0.75f, 0},  // lower edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.z);
    Tile tile;
    RaycastHit hit;
    ASSERT_TRUE(tile.surface.RaycastDown(c.origin, 2, hit));
    // The coordinates are the position across the tile divided by its size: x = 7.5 on a width of
    // 10 gives 0.75.
    EXPECT_FLOAT_EQ(hit.textureCoord.x, c.u);
    EXPECT_FLOAT_EQ(hit.textureCoord.y, c.v);
    EXPECT_FLOAT_EQ(hit.distance, 1);
    EXPECT_EQ(hit.point, (Vector3{c.origin.x, 2, c.origin.z}));
  }
}

TEST(SurfaceCollider, MissesLeaveTheHitUntouched) {
  struct Case {
    const char* name;
    Vector3 origin;
    float maxDistance;
  };
  // The first ray starts 2.01 above the surface, just over its reach of 2; the others miss by a
  // similarly small margin.
  const Case cases[] = {
      {"beyond maxDistance", {5, 4.01f, 10}, 2},
      {"starts below the surface", {5, 1.9f, 10}, 2},
      {"past the x edge", {10.01f, 3, 10}, 2},
      {"past the z edge", {5, 3, -0.01f}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tile tile;
    RaycastHit hit;
    // A distance that no hit could report, so any write to it during a miss shows up.
    hit.distance = -7;
    EXPECT_FALSE(tile.surface.RaycastDown(c.origin, c.maxDistance, hit));
    EXPECT_EQ(hit.distance, -7);
  }
  Tile tile;
  RaycastHit hit;
  EXPECT_TRUE(tile.surface.RaycastDown({5, 4, 10}, 2, hit)) << "exactly maxDistance reaches";
  tile.object.SetActive(false);
  EXPECT_FALSE(tile.surface.RaycastDown({5, 3, 10}, 2, hit)) << "an inactive surface";
}
