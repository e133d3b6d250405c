/*
 * Builds the geometry of a location's surroundings out of simple solids, with colours baked into
 * the vertices. Scenery is the most involved: the look picks a style, that style's function walks
 * along the step placing props, and the props collect in builders per piece, one for lit and one
 * for unlit shapes, which become meshes at the end. Positions and sizes come from a generator with
 * a fixed seed per style. Each draw moves it on, so adding or removing one changes all that
 * follow. Water, backdrop and finish gate use no randomness.
 */
#include "assets/EnvironmentMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/MeshBuilder.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector3 kAxisX{1, 0, 0};
const Vector3 kAxisZ{0, 0, 1};

// Repeatable scatter, so the scenery is the same on every run and every machine.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float Between(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a fraction from 0 to just under 1, and 24 bits are as
    // many as a float holds exactly. A state of 0x80000000 gives 0.5, so Between(20, 35) would
    // return 27.5.
    return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  // Takes one draw of its own and drops the fraction, leaving a whole number that fits in 16 bits.
  std::uint32_t Seed() { return static_cast<std::uint32_t>(Between(0, 65535)); }

 private:
  std::uint32_t state_;
};

// A scenery step in pieces along z, so the camera's culling drops the pieces out of view; a prop
// goes to the piece its foot stands in.
class SceneryPieces {
 public:
  MeshBuilder& Lit(float z) { return lit_[Index(z)]; }
  MeshBuilder& Glow(float z) { return glow_[Index(z)]; }
  static float Length() { return EnvironmentMeshes::kTileLength / EnvironmentMeshes::kSceneryPieces; }

  // Gives one entry per piece, in order along z, even where a piece received nothing, so callers
  // have to test for empty meshes.
  std::vector<EnvironmentMeshes::Parts> Build() const {
    std::vector<EnvironmentMeshes::Parts> parts;
    for (std::size_t i = 0; i < lit_.size(); ++i) {
      parts.push_back({lit_[i].Build("Scenery" + std::to_string(i)), glow_[i].Build("SceneryGlow" + std::to_string(i))});
    }
    return parts;
  }

 private:
  // A piece is 216 / 12 = 18 long, so z = 20 falls in piece 1. The clamp keeps props at or past
  // either end inside the arrays: z = 216 would give 12 and becomes 11.
  static std::size_t Index(float z) {
    const int piece = static_cast<int>(z / Length());
    return static_cast<std::size_t>(std::clamp(piece, 0, EnvironmentMeshes::kSceneryPieces - 1));
  }
  std::array<MeshBuilder, EnvironmentMeshes::kSceneryPieces> lit_, glow_;
};

// How many props fit in one step when they stand `spacing` apart.
int PropsPerStep(float spacing) { return static_cast<int>(EnvironmentMeshes::kTileLength / spacing); }

// The margin keeps a prop's centre that far inside both edges of the strip: an island of radius 4
// is centred between x = -10 and -2.5. It must stay below 7.75, half the strip's width, or the
// range turns round.
float PropX(Scatter& scatter, float margin) {
  return scatter.Between(EnvironmentMeshes::kSceneryFar + margin, EnvironmentMeshes::kSceneryNear - margin);
}

void AddPalm(MeshBuilder& lit, Scatter& scatter, Vector3 foot, const LocationLook& look) {
  const float height = scatter.Between(4.5f, 6.5f);
  const Vector2 lean{scatter.Between(-1.2f, 1.2f), scatter.Between(-1.2f, 1.2f)};
  std::vector<Vector3> trunk;
  for (int i = 0; i <= 5; ++i) {
    const float t = static_cast<float>(i) / 5;
    // The sideways shift grows with the square of the height, so the trunk starts upright and
    // bends more towards the top. With height 5 and a lean of 1, the third point is 2 up but only
    // 0.16 aside.
    trunk.push_back(foot + Vector3{lean.x * t * t, height * t, lean.y * t * t});
  }
  lit.Tube(trunk, 0.24f, 6, false, look.sceneryA);
  const Vector3 crown = trunk.back();
  const Vector2 frond[] = {{0, 0}, {0.3f, 1.0f}, {0, 2.3f}, {-0.3f, 1.0f}};
  for (int k = 0; k < 7; ++k) {
    // Seven steps of 51.4 degrees make almost a full turn. The right-hand rotation applies first,
    // so a frond is tilted and then swung round the vertical.
    const Quaternion turn = Quaternion::AngleAxis(51.4f * static_cast<float>(k), Vector3::Up()) *
                            Quaternion::AngleAxis(scatter.Between(20, 35), kAxisX);
    lit.Place(crown, turn);
    lit.Extrusion(frond, -0.03f, 0.03f, LocationLook::Shade(look.sceneryB, scatter.Between(0.85f, 1.1f)));
  }
  // The builder is shared by the props of its piece, so a placement left on would move the nuts
  // and whatever is added later.
  lit.ResetPlacement();
  for (int k = 0; k < 3; ++k) {
    const Vector3 nut{0.25f * static_cast<float>(k - 1), -0.25f, 0.2f * static_cast<float>(k % 2)};
    lit.Ellipsoid(crown + nut, {0.16f, 0.16f, 0.16f}, 2, 4, LocationLook::Shade(look.sceneryA, 0.7f));
  }
}

// Height and depth are drawn apart from the width, so rocks of one size still differ in shape. The
// height factor of 0.5 to 0.8 keeps them squat.
void AddRock(MeshBuilder& lit, Scatter& scatter, Vector3 at, float size, Color color) {
  lit.Ellipsoid(at, {size, size * scatter.Between(0.5f, 0.8f), size * scatter.Between(0.8f, 1.2f)}, 3, 6,
                LocationLook::Shade(color, scatter.Between(0.85f, 1.1f)), -90, 90, 0.22f, scatter.Seed());
}

void AddIslands(SceneryPieces& pieces, const LocationLook& look) {
  Scatter scatter(17);
  const float spacing = 24;
  for (int i = 0; i < PropsPerStep(spacing); ++i) {
    const float radius = scatter.Between(2.5f, 4.2f);
    // Islands stand 24 apart with a shift of up to 4 either way, so the nine centres lie between z
    // = 8 and 208, and neighbours stay at least 16 apart.
    const Vector3 centre{PropX(scatter, radius), 0, spacing * (static_cast<float>(i) + 0.5f) + scatter.Between(-4, 4)};
    MeshBuilder& lit = pieces.Lit(centre.z);
    // Starts 1.6 below zero and is 1.7 tall, so its top lies at y = 0.1, the height at which the
    // palms are planted.
    lit.Prism(centre + Vector3{0, -1.6f, 0}, radius, radius * 0.8f, 1.7f, 7, look.sceneryBase);
    AddPalm(lit, scatter, centre + Vector3{scatter.Between(-1, 1), 0.1f, scatter.Between(-1, 1)}, look);
    if (i % 2 == 0) AddPalm(lit, scatter, centre + Vector3{-1.4f, 0.1f, 1.2f}, look);
    AddRock(lit, scatter, centre + Vector3{radius * 0.7f, 0, -radius * 0.5f}, scatter.Between(0.6f, 1.1f), look.sceneryC);
    AddRock(lit, scatter, centre + Vector3{-radius, -0.2f, radius * 0.6f}, scatter.Between(0.8f, 1.4f), look.sceneryC);
  }
}

void AddPylons(SceneryPieces& pieces, const LocationLook& look) {
  Scatter scatter(29);
  const float spacing = 18;
  for (int i = 0; i < PropsPerStep(spacing); ++i) {
    const float height = scatter.Between(9, 14);
    // The spacing equals a piece's length and nothing shifts the pylons along z, so the twelve of
    // them land one to a piece, at z = 9, 27, 45 and so on.
    const Vector3 foot{PropX(scatter, 1.6f), 0, spacing * (static_cast<float>(i) + 0.5f)};
    MeshBuilder& lit = pieces.Lit(foot.z);
    MeshBuilder& glow = pieces.Glow(foot.z);
    lit.Box(foot + Vector3{0, -0.7f, 0}, {3, 1.4f, 3}, look.sceneryBase);
    lit.Box(foot + Vector3{0, height / 2, 0}, {0.7f, height, 0.7f}, look.sceneryA);
    for (float h : {height * 0.55f, height * 0.8f}) {
      lit.Box(foot + Vector3{0, h, 0}, {2.8f, 0.3f, 0.3f}, look.sceneryB);
      lit.Box(foot + Vector3{0, h - 0.35f, 0}, {1.6f, 0.2f, 0.2f}, look.sceneryC);
    }
    // The bands are 0.8 wide round a mast of 0.7, so they stand out by 0.05 on each side instead
    // of vanishing inside it.
    for (float t : {0.25f, 0.5f, 0.75f, 0.98f}) {
      glow.Box(foot + Vector3{0, height * t, 0}, {0.8f, 0.12f, 0.8f}, look.sceneryGlowA);
    }
    glow.Ellipsoid(foot + Vector3{0, height + 0.4f, 0}, {0.35f, 0.35f, 0.35f}, 2, 4, look.sceneryGlowB);
    if (i % 2 == 1) glow.Torus(foot + Vector3{0, height * 0.65f, 0}, 1.4f, 0.08f, 16, 4, look.sceneryGlowB);
    // The base ends at y = 0. This plate lies across that level and is 0.1 wider, so it shows as a
    // glowing rim.
    glow.Box(foot + Vector3{0, 0.02f, 0}, {3.1f, 0.06f, 3.1f}, look.sceneryGlowA);
  }
  // A neon curb along the whole step, closest to the field, a length a piece.
  const float curbX = EnvironmentMeshes::kSceneryNear - 0.5f;
  const float length = SceneryPieces::Length();
  for (int piece = 0; piece < EnvironmentMeshes::kSceneryPieces; ++piece) {
    // The piece is looked up by the middle of its length, where rounding cannot tip it into a
    // neighbour.
    const float middle = length * (static_cast<float>(piece) + 0.5f);
    pieces.Glow(middle).Box({curbX, -0.28f, middle}, {0.14f, 0.08f, length}, look.sceneryGlowB);
  }
}

void AddCrystal(MeshBuilder& glow, Scatter& scatter, Vector3 foot, Color color) {
  const float radius = scatter.Between(0.3f, 0.6f);
  const float height = scatter.Between(1.4f, 4.0f);
  // Until the reset, shapes are given relative to the foot, so column and tip lean together. With
  // radius 0.5 and height 3, the tip starts at 3 and adds 0.8 along the same axis.
  glow.Place(foot, Quaternion::AngleAxis(scatter.Between(-20, 20), kAxisX) *
                       Quaternion::AngleAxis(scatter.Between(-20, 20), kAxisZ));
  glow.Prism({}, radius, radius, height, 6, color);
  glow.Cone({0, height, 0}, radius, radius * 1.6f, 6, LocationLook::Shade(color, 1.1f));
  glow.ResetPlacement();
}

void AddMushroom(MeshBuilder& lit, MeshBuilder& glow, Scatter& scatter, Vector3 foot, const LocationLook& look) {
  const float height = scatter.Between(2.0f, 3.6f);
  const float cap = scatter.Between(1.0f, 1.6f);
  lit.Prism(foot, 0.28f, 0.2f, height, 6, look.sceneryA);
  lit.Prism(foot + Vector3{0, height - 0.05f, 0}, cap * 0.9f, 0.2f, 0.05f, 10, look.sceneryC);
  const Vector3 top = foot + Vector3{0, height, 0};
  glow.Ellipsoid(top, {cap, cap * 0.6f, cap}, 3, 10, look.sceneryGlowA, 0, 90);
  for (int k = 0; k < 4; ++k) {
    const float a = 1.57f * static_cast<float>(k) + 0.4f;
    // For a cap of 1, the dome's surface at 0.55 from the axis is about 0.50 up. A spot centred at
    // 0.47 with radius 0.12 therefore sits partly sunk and still shows.
    const Vector3 spot{cap * 0.55f * std::cos(a), cap * 0.47f, cap * 0.55f * std::sin(a)};
    glow.Ellipsoid(top + spot, {0.12f, 0.12f, 0.12f}, 2, 4, look.sceneryGlowB);
  }
}

void AddCrystalFields(SceneryPieces& pieces, const LocationLook& look) {
  Scatter scatter(43);
  const float spacing = 20;
  // 216 / 20 leaves room for 10.8 clusters, cut down to ten, with the last centred near z = 190.
  for (int i = 0; i < PropsPerStep(spacing); ++i) {
    const Vector3 centre{PropX(scatter, 2.5f), 0, spacing * (static_cast<float>(i) + 0.5f) + scatter.Between(-3, 3)};
    // A cluster goes whole into the piece of its centre, even the mushroom 3.5 further along,
    // which may stand past that piece's end.
    MeshBuilder& lit = pieces.Lit(centre.z);
    MeshBuilder& glow = pieces.Glow(centre.z);
    AddRock(lit, scatter, centre + Vector3{0, -0.6f, 0}, 2.2f, look.sceneryB);
    const int crystals = 3 + i % 3;
    for (int k = 0; k < crystals; ++k) {
      const Vector3 foot = centre + Vector3{scatter.Between(-1.4f, 1.4f), 0, scatter.Between(-1.4f, 1.4f)};
      AddCrystal(glow, scatter, foot, k % 2 == 0 ? look.sceneryGlowA : look.sceneryGlowB);
    }
    if (i % 2 == 0) AddMushroom(lit, glow, scatter, centre + Vector3{-2.5f, -0.3f, 3.5f}, look);
  }
}

// A chequered slab `columns` x `rows` across `size`, standing (banner) or lying (line).
void AddChecks(MeshBuilder& b, Vector3 centre, Vector3 size, int columns, int rows, bool standing, Color a, Color c) {
  const float w = size.x / static_cast<float>(columns);
  const float h = (standing ? size.y : size.z) / static_cast<float>(rows);
  for (int col = 0; col < columns; ++col) {
    for (int row = 0; row < rows; ++row) {
      const float x = centre.x - size.x / 2 + w * (static_cast<float>(col) + 0.5f);
      // Rows run up y when standing and along z when lying. A banner 1.4 tall in two rows, centred
      // at y = 6.3, gets row centres at 5.95 and 6.65.
      const float along = -(standing ? size.y : size.z) / 2 + h * (static_cast<float>(row) + 0.5f);
      const Vector3 at = standing ? Vector3{x, centre.y + along, centre.z} : Vector3{x, centre.y, centre.z + along};
      const Vector3 check = standing ? Vector3{w, h, size.z} : Vector3{w, size.y, h};
      // Neighbours differ by one in column or row, so the parity of the sum alternates the colours
      // both ways.
      b.Box(at, check, (col + row) % 2 == 0 ? a : c);
    }
  }
}

}  // namespace

std::shared_ptr<const engine::Mesh> EnvironmentMeshes::WaterSurface() const {
  MeshBuilder b;
  b.Plane({}, {kSurfaceWidth, kTileLength}, Color::White());
  return b.Build("WaterSurface");
}

std::shared_ptr<const engine::Mesh> EnvironmentMeshes::FarWater() const {
  MeshBuilder b;
  // (320 - 60) / 2 gives strips 130 wide, centred at x = +-95, so each runs from 30, where the
  // surface ends, out to 160.
  const float strip = (kOuterWidth - kSurfaceWidth) / 2;
  for (float side : {-1.0f, 1.0f}) {
    b.Plane({side * (kSurfaceWidth + strip) / 2, 0, 0}, {strip, kTileLength}, Color::White());
  }
  return b.Build("FarWater");
}

std::shared_ptr<const engine::Mesh> EnvironmentMeshes::LakeBed() const {
  MeshBuilder b;
  b.Plane({}, {kSurfaceWidth, kTileLength}, look_.lakeBed);
  return b.Build("LakeBed");
}

std::vector<EnvironmentMeshes::Parts> EnvironmentMeshes::Scenery() const {
  SceneryPieces pieces;
  // The styles fill the same set of pieces. A style without a case here would yield twelve empty
  // ones.
  switch (look_.scenery) {
    case SceneryStyle::Islands: AddIslands(pieces, look_); break;
    case SceneryStyle::Pylons: AddPylons(pieces, look_); break;
    case SceneryStyle::Crystals: AddCrystalFields(pieces, look_); break;
  }
  return pieces.Build();
}

std::shared_ptr<const engine::Mesh> EnvironmentMeshes::FogBackdrop(Vector2 size) const {
  MeshBuilder b;
  b.Wall({}, size, Color::White());
  return b.Build("FogBackdrop");
}

EnvironmentMeshes::Parts EnvironmentMeshes::Finish(float halfSpan) const {
  MeshBuilder lit, trim;
  const float postBottom = -3, postTop = 7.4f;
  for (float side : {-1.0f, 1.0f}) {
    lit.Box({side * halfSpan, (postBottom + postTop) / 2, 0}, {0.7f, postTop - postBottom, 0.7f}, look_.finishPost);
    trim.Ellipsoid({side * halfSpan, postTop + 0.3f, 0}, {0.4f, 0.4f, 0.4f}, 2, 6, look_.trim);
    trim.Box({side * halfSpan, 0.1f, 0}, {0.8f, 0.15f, 0.8f}, look_.trim);
  }
  const float bannerBottom = 5.6f, bannerTop = 7.0f;
  AddChecks(lit, {0, (bannerBottom + bannerTop) / 2, 0}, {2 * halfSpan, bannerTop - bannerBottom, 0.16f}, 18, 2, true,
            look_.finishCheckA, look_.finishCheckB);
  // The rails are 0.12 thick and set off by half that, so they touch the banner without
  // overlapping it: the lower one spans 5.48 to 5.60. The extra 0.7 is one post's width and
  // carries them to the posts' outer faces.
  for (float y : {bannerBottom - 0.06f, bannerTop + 0.06f}) {
    trim.Box({0, y, 0}, {2 * halfSpan + 0.7f, 0.12f, 0.24f}, look_.trim);
  }
  // The line itself, floating just above the water between two lines of tables.
  AddChecks(lit, {0, -0.3f, 0}, {2 * halfSpan, 0.06f, 0.9f}, 24, 2, false, look_.finishCheckA, look_.finishCheckB);
  // The trim travels in the glow slot of the pair, so the caller decides which material it gets.
  return {lit.Build("Finish"), trim.Build("FinishTrim")};
}
