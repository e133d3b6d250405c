/*
 * Clips triangle lists to a box and checks what is left by area, bounds and texture mapping. Each
 * case goes through one loop: its triangles are appended after a marker triangle, clipped from
 * index 3 on, then measured. Because u and v are computed from the position, the same two formulas
 * can test corners that the cut has newly made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/UiTriangleClipper.h"

namespace {

using frontend::UiTriangleClipper;
using frontend::UiVertex;

// Every vertex takes u = x / 100 and v = y / 50, so a cut keeps its mapping when the corners it
// makes still follow that.
UiVertex At(float x, float y) {
  UiVertex vertex;
  vertex.x = x;
  vertex.y = y;
  vertex.u = x / 100;
  vertex.v = y / 50;
  return vertex;
}

// Takes half the absolute cross product of each triple, so winding does not matter but overlapping
// triangles count twice. One or two vertices left over at the end are skipped, so the caller
// checks the count separately.
float Area(const std::vector<UiVertex>& vertices, std::size_t first) {
  float area = 0;
  for (std::size_t i = first; i + 2 < vertices.size(); i += 3) {
    const UiVertex& a = vertices[i];
    const UiVertex& b = vertices[i + 1];
    const UiVertex& c = vertices[i + 2];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace

TEST(UiTriangleClipper, KeepsWhatLiesInTheBoxWithItsTextureMapping) {
  struct Case {
    const char* name;
    std::vector<UiVertex> triangles;
    UiTriangleClipper::Box box;
    float area;
  };
  const std::vector<UiVertex> quad{At(0, 0), At(100, 0), At(100, 50), At(0, 0), At(100, 50), At(0, 50)};
  // In the third case the slanted edge passes (50, 25), so the 50 x 50 box loses a corner with
  // legs 50 and 25: 2500 - 625 = 1875.
  const Case cases[] = {
      {"inside", quad, {-10, -10, 200, 200}, 5000},
      {"cut on two sides", quad, {20, 10, 60, 80}, 40 * 40},
      {"a corner cut off a triangle", {At(0, 0), At(100, 0), At(0, 50)}, {0, 0, 50, 50}, 2500 - 0.5f * 50 * 25},
      {"beyond the box", quad, {150, 0, 200, 50}, 0},
      {"a box inside one triangle", {At(0, 0), At(100, 0), At(0, 50)}, {10, 10, 20, 20}, 100},
  };
  for (const Case& c : cases) {
    // A triangle before the item's own stays as it is.
    std::vector<UiVertex> vertices{At(500, 500), At(501, 500), At(500, 501)};
    vertices.insert(vertices.end(), c.triangles.begin(), c.triangles.end());
    std::vector<UiVertex> scratch;
    UiTriangleClipper::Clip(vertices, 3, c.box, scratch);
    EXPECT_EQ(vertices[1].x, 501) << c.name;
    EXPECT_NEAR(Area(vertices, 3), c.area, 0.01f) << c.name;
    ASSERT_EQ((vertices.size() - 3) % 3, 0u) << c.name;
    for (std::size_t i = 3; i < vertices.size(); ++i) {
      const UiVertex& v = vertices[i];
      EXPECT_TRUE(v.x >= c.box.xMin - 1e-3f && v.x <= c.box.xMax + 1e-3f && v.y >= c.box.yMin - 1e-3f &&
                  v.y <= c.box.yMax + 1e-3f)
          << c.name;
      EXPECT_NEAR(v.u, v.x / 100, 1e-5f) << c.name;
      EXPECT_NEAR(v.v, v.y / 50, 1e-5f) << c.name;
    }
  }
}
