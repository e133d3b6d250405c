#include "assets/TableMeshes.h"

#include <cmath>

#include "assets/MeshBuilder.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kHalf = TableMeshes::kTopSize / 2;
constexpr float kApronY = -0.33f;
constexpr float kLegInset = 0.68f;

// The camera looks down from above the water: what lies under a table's top, inside its apron or
// under the water shows no face, so only the sides of these parts are built. Between the apron
// and the water a standing table's legs show only their outer faces; one that keels over shows all.
enum class LegFaces { kOuter, kAll };

void AddLegs(MeshBuilder& b, Color color, LegFaces shown, float inset = kLegInset) {
  const float height = kApronY - TableMeshes::kLegBottom;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      const unsigned outer = (sx > 0 ? MeshBuilder::kPlusX : MeshBuilder::kMinusX) |
                             (sz > 0 ? MeshBuilder::kPlusZ : MeshBuilder::kMinusZ);
      b.Box({sx * inset, kApronY - height / 2, sz * inset}, {0.22f, height, 0.22f}, color, color,
            shown == LegFaces::kOuter ? outer : MeshBuilder::kSides);
    }
  }
}

void AddApron(MeshBuilder& b, Color color) {
  b.Box({0, kApronY, 0}, {1.6f, 0.16f, 1.6f}, color, color, MeshBuilder::kSides);
}

// A band around the top's edge standing a little proud of it, split into `segments` per side
// painted in turn with the two colours (one colour: a plain band).
void AddEdgeBand(MeshBuilder& b, int segments, Color first, Color second) {
  const float thickness = 0.08f;
  const float y0 = -0.2f, y1 = 0.02f;
  const float reach = kHalf + thickness / 2;
  const float step = (TableMeshes::kTopSize + 2 * thickness) / static_cast<float>(segments);
  // Only a piece's top and outer face show: its inner face lies against the top, its underside
  // under the band, and its ends against the next piece or flush with the side across the corner.
  for (int i = 0; i < segments; ++i) {
    const Color color = i % 2 == 0 ? first : second;
    const float along = -kHalf - thickness + step * (static_cast<float>(i) + 0.5f);
    const Vector3 alongX{step, y1 - y0, thickness};
    const Vector3 alongZ{thickness, y1 - y0, step};
    const float y = (y0 + y1) / 2;
    b.Box({along, y, reach}, alongX, color, color, MeshBuilder::kTop | MeshBuilder::kPlusZ);
    b.Box({along, y, -reach}, alongX, color, color, MeshBuilder::kTop | MeshBuilder::kMinusZ);
    b.Box({reach, y, along}, alongZ, color, color, MeshBuilder::kTop | MeshBuilder::kPlusX);
    b.Box({-reach, y, along}, alongZ, color, color, MeshBuilder::kTop | MeshBuilder::kMinusX);
  }
}

// A chevron lying on the belt at z, pointing along +z.
void AddChevron(MeshBuilder& b, float z, Color color) {
  const float armAngle = 37.9f;
  for (float side : {-1.0f, 1.0f}) {
    b.Place({side * 0.225f, 0.015f, z + 0.025f}, Quaternion::AngleAxis(side * armAngle, Vector3::Up()));
    b.Box({}, {0.62f, 0.03f, 0.14f}, color, color, MeshBuilder::kTop | MeshBuilder::kSides);
  }
  b.ResetPlacement();
}

// Moves the outline's corners toward its centre, opening a crack along every edge.
std::vector<Vector2> Shrunk(std::vector<Vector2> outline, float by) {
  Vector2 centre;
  for (Vector2 p : outline) centre = centre + p * (1.0f / static_cast<float>(outline.size()));
  for (Vector2& p : outline) {
    const Vector2 toCentre = centre - p;
    p = p + toCentre * (by / toCentre.Length());
  }
  return outline;
}

}  // namespace

std::shared_ptr<const engine::Mesh> TableMeshes::Table() const {
  MeshBuilder b;
  // Three planks along z with thin seams between them, painted on one slab.
  const float seam = 0.02f;
  const float plank = (kTopSize - 2 * seam) / 3;
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * (plank + seam);
    b.Plane({x, 0, 0}, {plank, kTopSize}, LocationLook::Shade(look_.tableTop, i == 1 ? 1.06f : 0.96f));
  }
  for (float side : {-1.0f, 1.0f}) b.Plane({side * (plank + seam) / 2, 0, 0}, {seam, kTopSize}, look_.tableSide);
  b.Box({0, -kSlabDepth / 2, 0}, {kTopSize, kSlabDepth, kTopSize}, look_.tableSide, look_.tableSide, MeshBuilder::kSides);
  AddApron(b, look_.tableSide);
  AddLegs(b, look_.tableLeg, LegFaces::kOuter);
  return b.Build("Table");
}

std::shared_ptr<const engine::Mesh> TableMeshes::TableTrim() const {
  MeshBuilder b;
  AddEdgeBand(b, 1, look_.trim, look_.trim);
  // A ring on each leg where it meets the water: its sides stand a hair above the surface, so
  // only its top shows.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      b.Box({sx * kLegInset, -0.62f, sz * kLegInset}, {0.28f, 0.06f, 0.28f}, look_.trim, look_.trim,
            MeshBuilder::kTop);
    }
  }
  return b.Build("TableTrim");
}

std::shared_ptr<const engine::Mesh> TableMeshes::Slider(float length) const {
  MeshBuilder b;
  // The belt runs between its rails over the base, which its rails and itself cover.
  b.Box({0, -0.1f, 0}, {1.5f, 0.2f, length}, look_.beltTop, LocationLook::Shade(look_.beltTop, 0.8f),
        MeshBuilder::kTop | MeshBuilder::kPlusZ | MeshBuilder::kMinusZ);
  for (float side : {-1.0f, 1.0f}) {
    b.Box({side * 0.85f, -0.06f, 0}, {0.2f, 0.32f, length}, look_.beltRail, look_.beltRail,
          MeshBuilder::kTop | MeshBuilder::kSides);
    b.Box({side * 0.75f, (kApronY + kLegBottom) / 2, 0}, {0.22f, kApronY - kLegBottom, 0.22f}, look_.tableLeg,
          look_.tableLeg, MeshBuilder::kSides);
  }
  b.Box({0, -0.32f, 0}, {1.9f, 0.24f, length}, look_.tableSide, look_.tableSide, MeshBuilder::kSides);
  return b.Build("Slider");
}

std::shared_ptr<const engine::Mesh> TableMeshes::SliderTrim(float length) const {
  MeshBuilder b;
  AddChevron(b, -length / 4, look_.beltArrow);
  AddChevron(b, length / 4, look_.beltArrow);
  for (float side : {-1.0f, 1.0f}) {
    b.Box({side * 0.85f, 0.115f, 0}, {0.08f, 0.03f, length}, look_.trim, look_.trim,
          MeshBuilder::kTop | MeshBuilder::kSides);
  }
  return b.Build("SliderTrim");
}

std::shared_ptr<const engine::Mesh> TableMeshes::Cracked() const {
  MeshBuilder b;
  // Four shards meeting off centre; crooked cracks read better than a cross.
  const Vector2 c{0.12f, -0.08f};
  const Vector2 n{-0.2f, kHalf}, e{kHalf, 0.25f}, s{0.3f, -kHalf}, w{-kHalf, -0.3f};
  const Vector2 ne{kHalf, kHalf}, se{kHalf, -kHalf}, sw{-kHalf, -kHalf}, nw{-kHalf, kHalf};
  const std::vector<Vector2> shards[] = {{c, n, ne, e}, {c, e, se, s}, {c, s, sw, w}, {c, w, nw, n}};
  float shade = 0.94f;
  for (const auto& shard : shards) {
    b.Extrusion(Shrunk(shard, 0.05f), -0.22f, 0, LocationLook::Shade(look_.crackedTop, shade));
    shade += 0.04f;
  }
  AddApron(b, look_.tableSide);
  AddLegs(b, look_.tableLeg, LegFaces::kAll, 0.62f);
  return b.Build("Cracked");
}

std::shared_ptr<const engine::Mesh> TableMeshes::CrackedTrim() const {
  MeshBuilder b;
  b.Box({0, -0.16f, 0}, {kTopSize - 0.06f, 0.12f, kTopSize - 0.06f}, look_.crackGap, look_.crackGap,
        MeshBuilder::kTop | MeshBuilder::kSides);
  return b.Build("CrackedTrim");
}

std::shared_ptr<const engine::Mesh> TableMeshes::Trap() const {
  MeshBuilder b;
  b.Box({0, -kSlabDepth / 2, 0}, {kTopSize, kSlabDepth, kTopSize}, look_.trapPlate,
        LocationLook::Shade(look_.trapPlate, 0.8f), MeshBuilder::kTop | MeshBuilder::kSides);
  for (float x : {-0.6f, 0.0f, 0.6f}) {
    for (float z : {-0.6f, 0.0f, 0.6f}) b.Cone({x, 0, z}, 0.24f, 0.6f, 4, look_.trapSpike);
  }
  AddApron(b, LocationLook::Shade(look_.trapPlate, 0.7f));
  AddLegs(b, LocationLook::Shade(look_.trapPlate, 0.6f), LegFaces::kOuter);
  return b.Build("Trap");
}

std::shared_ptr<const engine::Mesh> TableMeshes::TrapTrim() const {
  MeshBuilder b;
  AddEdgeBand(b, 8, look_.hazardA, look_.hazardB);
  return b.Build("TrapTrim");
}
