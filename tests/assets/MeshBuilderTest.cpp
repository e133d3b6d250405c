/*
 * Builds each primitive shape and checks the finished mesh by geometry instead of against stored
 * vertices. The shared helper recomputes every triangle's normal from its winding and compares it
 * with the stored normals; for convex shapes it also checks that faces point away from a given
 * centre. Parameterised cases run the shapes through that helper, and the single tests cover
 * outline direction, partial boxes, plane texture coordinates and closed jittered rocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "assets/MeshBuilder.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kRed{1, 0, 0, 1};

// Indices come in threes, so corner k (0 to 2) of triangle 2 is indices[6 + k], which in turn
// selects the position.
Vector3 Corner(const engine::Mesh& mesh, std::size_t triangle, int k) {
  return mesh.positions[mesh.indices[triangle * 3 + k]];
}

// Flat shading: each triangle's three normals are its winding normal, cross(b - a, c - a); for a
// shape convex about `centre` that normal points away from it.
void ExpectFlatAndOutward(const engine::Mesh& mesh, Vector3 centre, bool convex) {
  // A failed ASSERT leaves only this helper, not the calling test. Both checks come first because
  // the loop indexes the arrays, and an empty mesh would otherwise pass without checking a single
  // triangle.
  ASSERT_TRUE(mesh.IsWellFormed());
  ASSERT_FALSE(mesh.indices.empty());
  EXPECT_EQ(mesh.vertexCount(), mesh.indices.size()) << "faces share no vertices";
  for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
    const Vector3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
    const Vector3 winding = Vector3::Cross(b - a, c - a).Normalized();
    for (int k = 0; k < 3; ++k) {
      const Vector3 n = mesh.normals[mesh.indices[t * 3 + k]];
      // Both vectors have unit length, so a dot product within 1e-4 of 1 allows a tilt of about
      // 0.8 degrees.
      EXPECT_NEAR(Vector3::Dot(n, winding), 1, 1e-4) << "triangle " << t;
    }
    // On a ring or a star some correct faces look towards the middle, such as the inner side of a
    // torus, so this test would reject them.
    if (convex) {
      EXPECT_GT(Vector3::Dot(winding, (a + b + c) / 3 - centre), 0) << "triangle " << t << " faces inward";
    }
  }
}

// The centre is read only for convex shapes and just has to lie inside them; the others may leave
// it empty.
struct ShapeCase {
  std::string name;
  std::function<void(MeshBuilder&)> add;
  Vector3 centre;
  bool convex = true;
};

class MeshBuilderShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderShapes, FacesAreFlatAndWoundOutward) {
  MeshBuilder builder;
  GetParam().add(builder);
  ExpectFlatAndOutward(*builder.Build(GetParam().name), GetParam().centre, GetParam().convex);
}

const Vector3 kAt{1, 2, 3};

// A prism or cone stands on its given point, so its centre is raised by half the height: 1 for the
// prism of height 2, 0.5 for the pyramid of height 1 or more. The dome keeps only the upper half
// of its sphere, so any point a little above its base will do.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderShapes,
    testing::Values(
        ShapeCase{"Box", [](MeshBuilder& b) { b.Box(kAt, {1, 2, 3}, kRed); }, kAt},
        ShapeCase{"Prism", [](MeshBuilder& b) { b.Prism(kAt, 1, 0.5f, 2, 6, kRed); }, kAt + Vector3{0, 1, 0}},
        ShapeCase{"Pyramid", [](MeshBuilder& b) { b.Cone(kAt, 1, 2, 4, kRed); }, kAt + Vector3{0, 0.5f, 0}},
        ShapeCase{"Sphere", [](MeshBuilder& b) { b.Ellipsoid(kAt, {1, 2, 1}, 4, 8, kRed); }, kAt},
        ShapeCase{"Dome", [](MeshBuilder& b) { b.Ellipsoid(kAt, {1, 1, 1}, 3, 8, kRed, 0, 90); },
                  kAt + Vector3{0, 0.3f, 0}},
        // The star is concave: its sides face away from the middle but not every face is convex.
        ShapeCase{"Star", [](MeshBuilder& b) { b.Extrusion(MeshBuilder::StarOutline(5, 1, 0.4f), 0, 0.2f, kRed); },
                  {0, 0.1f, 0}, false},
        ShapeCase{"Ring", [](MeshBuilder& b) { b.Torus(kAt, 1, 0.2f, 12, 5, kRed); }, kAt, false},
        ShapeCase{"Tube", [](MeshBuilder& b) {
                    const Vector3 path[] = {{0, 0, 0}, {0, 1, 0.2f}, {0.3f, 2, 0.5f}};
                    b.Tube(path, 0.2f, 6, false, kRed);
                  }, {}, false},
        ShapeCase{"RotatedBox", [](MeshBuilder& b) {
                    // The placement applies to shapes added after it, so a box built at the origin
                    // ends up around kAt.
                    b.Place(kAt, Quaternion::Euler({30, 45, 10}));
                    b.Box({}, {1, 0.2f, 2}, kRed);
                  }, kAt},
        // A mirroring placement must not turn the faces inside out.
        ShapeCase{"MirroredPrism", [](MeshBuilder& b) {
                    b.Place(kAt, Quaternion::Identity(), {-1, 1, 1});
                    b.Prism({}, 1, 1, 1, 5, kRed);
                  }, kAt + Vector3{0, 0.5f, 0}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(MeshBuilder, ConvexOutlineFacesOutwardWhicheverWayItRuns) {
  const std::vector<Vector2> clockwise = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  // The same four corners in reverse order; both runs must give the same outward faces, so callers
  // need not care about direction.
  const std::vector<Vector2> counter(clockwise.rbegin(), clockwise.rend());
  for (const auto& outline : {clockwise, counter}) {
    MeshBuilder builder;
    builder.Extrusion(outline, 0, 1, kRed);
    ExpectFlatAndOutward(*builder.Build("Slab"), {0, 0.5f, 0}, true);
  }
}

// A box built without some faces keeps exactly the others, each facing its own way.
TEST(MeshBuilder, BoxBuildsOnlyTheFacesAskedFor) {
  struct Case {
    unsigned faces;
    std::vector<Vector3> normals;
  };
  const Case cases[] = {
      {MeshBuilder::kSides, {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {MeshBuilder::kTop | MeshBuilder::kMinusZ, {{0, 1, 0}, {0, 0, -1}}},
      {MeshBuilder::kBottom, {{0, -1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faces);
    MeshBuilder builder;
    builder.Box(kAt, {1, 2, 3}, kRed, kRed, c.faces);
    const auto mesh = builder.Build("Box");
    ExpectFlatAndOutward(*mesh, kAt, true);
    // Two triangles of three indices make 6 per face, so the four sides give 24.
    ASSERT_EQ(mesh->indices.size(), c.normals.size() * 6) << "two triangles a face";
    // Counts vertices by exact normal, which works because an unrotated box has axis-aligned
    // normals. A missing face reads as 0 and fails, and together with the total above this rules
    // out any extra face.
    std::map<std::tuple<float, float, float>, int> seen;
    for (const Vector3& n : mesh->normals) ++seen[{n.x, n.y, n.z}];
    for (const Vector3& n : c.normals) EXPECT_EQ((seen[{n.x, n.y, n.z}]), 6);
  }
}

TEST(MeshBuilder, PlaneUvRunsFromLowerCornerToUpperCorner) {
  MeshBuilder builder;
  // Centred on x = 5 and z = 100 with size 60 by 200, the plane spans x from -25 to 35 and z from
  // 0 to 200. So u is 0 at x = -25 and 1 at x = 35, and v runs from 0 to 1 along z.
  builder.Plane({5, -1, 100}, {60, 200}, kRed);
  const auto mesh = builder.Build("Water");
  ASSERT_EQ(mesh->vertexCount(), 6u);
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    const Vector3 p = mesh->positions[i];
    EXPECT_FLOAT_EQ(mesh->uv[i].x, (p.x - (5 - 30)) / 60);
    EXPECT_FLOAT_EQ(mesh->uv[i].y, (p.z - (100 - 100)) / 200);
    EXPECT_EQ(mesh->normals[i], Vector3::Up());
  }
}

TEST(MeshBuilder, JitteredRockIsTheSameForTheSameSeedAndHasNoHoleAtItsPoles) {
  auto rock = [](unsigned seed) {
    MeshBuilder builder;
    builder.Ellipsoid({}, {1, 0.7f, 1}, 3, 6, kRed, -90, 90, 0.25f, seed);
    return builder.Build("Rock");
  };
  EXPECT_EQ(rock(7)->positions, rock(7)->positions);
  EXPECT_NE(rock(7)->positions, rock(8)->positions);
  // Closed: every edge is shared by exactly two triangles, running opposite ways.
  const auto mesh = rock(7);
  // Faces share no vertices, so the same corner has a different index in each triangle; only its
  // position, written out as text, can match neighbours.
  auto key = [](Vector3 p) { return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z); };
  std::map<std::string, int> edges;
  for (std::size_t t = 0; t < mesh->indices.size() / 3; ++t) {
    for (int k = 0; k < 3; ++k) {
      const std::string from = key(Corner(*mesh, t, k)), to = key(Corner(*mesh, t, (k + 1) % 3));
      // A triangle adds 1 to its own edge and takes 1 from the reverse, and a neighbour running
      // the other way does the opposite, so a closed surface sums to 0. A hole, or two corners
      // jittered apart, leaves +1 and -1 behind.
      ++edges[from + ">" + to];
      --edges[to + ">" + from];
    }
  }
  for (const auto& [edge, balance] : edges) EXPECT_EQ(balance, 0) << edge;
}

}  // namespace
