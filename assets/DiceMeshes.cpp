/*
 * Builds the die of each tier from flat polygons and paints them into a mesh with vertex colours.
 * Corner coordinates go through a hull search that finds the faces, a pass that tells large faces
 * from bevels, and a pass that lays the solid on the table; each step reads what the one before it
 * left, so their order matters. The finished solid is kept per tier for the rest of the program,
 * and another skin's die costs only the painting. The look picked by skin name supplies the
 * colours and the pattern.
 */
#include "assets/DiceMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/LocationLook.h"
#include "assets/MeshBuilder.h"
#include "data/DiceCustomize.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPhi = std::numbers::phi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;
// Absolute tolerance, fit for coordinates and normals of about unit size; much larger coordinates
// would outgrow it through float rounding.
constexpr float kEpsilon = 1e-4f;

// Fractions of a face from its centre: the edge band starts at kBorder, the mark ends at kMark.
constexpr float kBorder = 0.84f;
constexpr float kMark = 0.28f;
// Pips and specks stand this far off their face so they never fight it for depth.
constexpr float kRaise = 0.003f;
// Measured on a cube reaching from -1 to 1: each flat side runs from -0.88 to 0.88.
constexpr float kCubeBevel = 0.12f;
constexpr int kPipSides = 8;
constexpr int kSpecksPerFace = 3;

struct Polygon {
  Vector3 normal;
  std::vector<Vector3> corners;  // in order around the normal
  bool numbered = true;

  Vector3 Centre() const {
    Vector3 sum;
    for (Vector3 p : corners) sum += p;
    return sum / static_cast<float>(corners.size());
  }
  // Summed cross products of neighbouring corners give twice the area wherever the origin lies,
  // provided the corners are in order. The absolute value makes the direction of that order
  // irrelevant.
  float Area() const {
    Vector3 twice;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      twice += Vector3::Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    return std::abs(Vector3::Dot(twice, normal)) / 2;
  }
};

using Solid = std::vector<Polygon>;

// Sorts the corners by angle about the centre, measured from the first corner toward normal x u;
// on a convex face that is the outline. Centre and axes are taken before the sort moves anything.
// A corner exactly opposite the first may land at +pi or -pi, so last or first, which is the same
// loop either way.
void SortAround(Polygon& face) {
  const Vector3 c = face.Centre();
  const Vector3 u = (face.corners.front() - c).Normalized();
  const Vector3 v = Vector3::Cross(face.normal, u);
  std::sort(face.corners.begin(), face.corners.end(), [&](Vector3 a, Vector3 b) {
    return std::atan2(Vector3::Dot(a - c, v), Vector3::Dot(a - c, u)) <
           std::atan2(Vector3::Dot(b - c, v), Vector3::Dot(b - c, u));
  });
}

// The faces of the convex hull of points that all lie on it. Brute force over triples: the
// largest solid has sixty corners and is built once.
Solid HullOf(std::vector<Vector3> points) {
  // Brings the farthest corner to distance 1, so that kEpsilon means the same for every solid.
  float radius = 0;
  for (Vector3 p : points) radius = std::max(radius, p.Length());
  for (Vector3& p : points) p = p / radius;
  Solid faces;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t k = j + 1; k < n; ++k) {
        Vector3 normal = Vector3::Cross(points[j] - points[i], points[k] - points[i]).Normalized();
        if (normal == Vector3::Zero()) continue;
        // Turns the normal outward, which works only while the origin lies inside the solid.
        if (Vector3::Dot(normal, points[i]) < 0) normal = -normal;
        const float plane = Vector3::Dot(normal, points[i]);
        // Every triple of a face's corners finds that face again: a hexagon has 20 of them. The
        // first one already collected all the corners, and a convex solid has one face per outward
        // direction, so comparing normals is enough.
        const bool known = std::any_of(faces.begin(), faces.end(), [&](const Polygon& f) {
          return (f.normal - normal).Length() < kEpsilon * 10;
        });
        if (known) continue;
        Polygon face{normal, {}, true};
        bool supporting = true;
        for (Vector3 p : points) {
          const float d = Vector3::Dot(normal, p) - plane;
          // A point in front of the plane means the plane cuts through the solid instead of
          // bounding it.
          if (d > kEpsilon) supporting = false;
          if (std::abs(d) <= kEpsilon) face.corners.push_back(p);
        }
        if (!supporting) continue;
        SortAround(face);
        faces.push_back(std::move(face));
      }
    }
  }
  return faces;
}

// Every sign combination of a point, without repeats where a coordinate is 0.
void AddSigned(std::vector<Vector3>& out, Vector3 p) {
  for (float sx : {1.0f, -1.0f}) {
    for (float sy : {1.0f, -1.0f}) {
      for (float sz : {1.0f, -1.0f}) {
        // A zero coordinate keeps only its + turn: (0, 1, phi) gives 4 points, (1, 1, 1) all 8.
        if ((p.x == 0 && sx < 0) || (p.y == 0 && sy < 0) || (p.z == 0 && sz < 0)) continue;
        out.push_back({p.x * sx, p.y * sy, p.z * sz});
      }
    }
  }
}

// The three cyclic turns of (a, b, c) with every sign.
void AddCyclic(std::vector<Vector3>& out, Vector3 p) {
  AddSigned(out, p);
  AddSigned(out, {p.y, p.z, p.x});
  AddSigned(out, {p.z, p.x, p.y});
}

// Twelve corners with edges of length 2, as from (0, 1, phi) to (0, -1, phi). The d32 case below
// relies on that length.
std::vector<Vector3> Icosahedron() {
  std::vector<Vector3> points;
  AddCyclic(points, {0, 1, kPhi});
  return points;
}

// The tiers need no common size, since HullOf and RestOnTable both rescale. The points must
// surround the origin and all be corners of the hull.
std::vector<Vector3> CornersOf(DiceType type) {
  std::vector<Vector3> points;
  switch (type) {
    case DiceType::d4:
      points = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
      break;
    case DiceType::d6:
      // Three points near each cube corner, 24 in all. Their hull has 6 squares, 12 edge strips
      // and 8 corner triangles.
      AddCyclic(points, {1, 1 - kCubeBevel, 1 - kCubeBevel});
      break;
    case DiceType::d8:
      AddCyclic(points, {1, 0, 0});
      break;
    case DiceType::d12:
      AddSigned(points, {1, 1, 1});
      AddCyclic(points, {0, 1 / kPhi, kPhi});
      break;
    case DiceType::d20:
      points = Icosahedron();
      break;
    case DiceType::d32: {
      // Cut every corner of the icosahedron a third of the way along its edges.
      const std::vector<Vector3> ico = Icosahedron();
      for (Vector3 a : ico) {
        for (Vector3 b : ico) {
          // Distance 2 picks the five neighbours of a. Each edge is met from both ends and gives
          // two points, 12 x 5 = 60 in all.
          if (std::abs(Vector3::Distance(a, b) - 2) < kEpsilon) points.push_back(a + (b - a) / 3);
        }
      }
      break;
    }
  }
  return points;
}

// Only the large faces carry numbers; the bevels between them do not.
void MarkNumbered(Solid& solid) {
  float largest = 0;
  for (const Polygon& f : solid) largest = std::max(largest, f.Area());
  // On the d6 an edge strip has about a tenth of a square's area and drops out; on the d32 a
  // pentagon has about two thirds of a hexagon's, so all 32 faces stay numbered. The largest face
  // passes its own test, so RestOnTable finds at least one.
  for (Polygon& f : solid) f.numbered = f.Area() >= largest / 2;
}

// Turns the solid onto the face pointing most nearly down, then scales and moves it so that it
// is kSize across and rests on y = 0.
void RestOnTable(Solid& solid) {
  const Vector3 down{0, -1, 0};
  const Polygon* bottom = nullptr;
  for (const Polygon& f : solid) {
    // A later face must be lower by more than kEpsilon to win, so among equally low faces the
    // first is kept whatever the rounding. The pointer leads into the solid itself, so the turn
    // has to be worked out before the normals change.
    if (f.numbered && (!bottom || f.normal.y < bottom->normal.y - kEpsilon)) bottom = &f;
  }
  Quaternion turn = Quaternion::Identity();
  const Vector3 axis = Vector3::Cross(bottom->normal, down);
  // A face already pointing down, as on the d6, gives a zero cross product and no axis to turn
  // about; the identity stays.
  if (axis.Length() > kEpsilon) {
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(Vector3::Dot(bottom->normal, down), -1.0f, 1.0f));
    turn = Quaternion::AngleAxis(angle * 180 / kPi, axis.Normalized());
  }
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (Polygon& f : solid) {
    f.normal = turn * f.normal;
    for (Vector3& p : f.corners) {
      p = turn * p;
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  }
  // One factor for all three axes keeps the shape and leaves the normals valid. A widest side of
  // 1.8 would give 0.5.
  const float scale = DiceMeshes::kSize / std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  const Vector3 foot{(lo.x + hi.x) / 2, lo.y, (lo.z + hi.z) / 2};
  for (Polygon& f : solid) {
    for (Vector3& p : f.corners) p = (p - foot) * scale;
  }
}

// The cube's numbers read as on a real die: opposite faces add up to seven.
int CubeNumber(Vector3 normal) {
  // Expects the normals along the axes, as RestOnTable leaves them. The 6 falls on the face the
  // die rests on, where Paint draws no pips.
  if (normal.y > 0.5f) return 1;
  if (normal.y < -0.5f) return 6;
  if (normal.x > 0.5f) return 2;
  if (normal.x < -0.5f) return 5;
  return normal.z < 0 ? 3 : 4;
}

// Worked out once, and only for the tiers a run makes: a hull costs milliseconds.
template <DiceType kType>
const Solid& SolidFor() {
  // Each tier has its own static, filled on first use, so the returned reference stays good until
  // the program ends.
  static const Solid solid = [] {
    Solid made = HullOf(CornersOf(kType));
    MarkNumbered(made);
    RestOnTable(made);
    return made;
  }();
  return solid;
}

const Solid& SolidOf(DiceType type) {
  switch (type) {
    case DiceType::d4: return SolidFor<DiceType::d4>();
    case DiceType::d6: return SolidFor<DiceType::d6>();
    case DiceType::d8: return SolidFor<DiceType::d8>();
    case DiceType::d12: return SolidFor<DiceType::d12>();
    case DiceType::d20: return SolidFor<DiceType::d20>();
    case DiceType::d32: break;
  }
  // Also the answer for a value outside the listed tiers.
  return SolidFor<DiceType::d32>();
}

// Goes once round the colour circle as h runs from 0 to 1, with no channel below 0.25. h = 0 gives
// (0.25, 1, 1), a cyan, and h = 0.5 gives (1, 0.25, 0.25), a red.
Color Hue(float h) {
  const float k = h * 6;
  auto channel = [k](float offset) {
    const float x = std::fmod(k + offset, 6.0f);
    return std::clamp(std::min(x, 4 - x), 0.0f, 1.0f) * 0.75f + 0.25f;
  };
  return {channel(5), channel(3), channel(1), 1};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A repeatable value in [0, 1) for face f, slot s.
float Hash(int f, int s) {
  // Unsigned arithmetic wraps by definition, so a face and slot give the same value in every run
  // and a skin's markings stay put.
  std::uint32_t h = static_cast<std::uint32_t>(f) * 0x9E3779B1u ^ static_cast<std::uint32_t>(s) * 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

// Holds references to the builder and the look, so both must outlive it.
class FacePainter {
 public:
  FacePainter(MeshBuilder& builder, const DiceMeshes::Look& look, DiceType type)
      : b_(builder), look_(look), type_(type) {}

  void Paint(const Polygon& face, int index, int numberedCount) {
    if (!face.numbered) {
      b_.Face(face.corners, look_.edge, face.normal);
      return;
    }
    // Border, body and centre tile the face side by side without overlapping, so they can share
    // its plane; only discs need lifting.
    Ring(face, 1, kBorder, look_.edge);
    const Color body = BodyColor(face, index, numberedCount);
    // Raised markings on the faces underneath would sink into the table top, and nobody sees them.
    const bool resting = face.normal.y < -0.2f;
    if (type_ == DiceType::d6) {
      b_.Face(Scaled(face, kBorder), body, face.normal);
      if (!resting) Pips(face, CubeNumber(face.normal));
    } else {
      Ring(face, kBorder, kMark, body);
      b_.Face(Scaled(face, kMark), MarkColor(), face.normal);
    }
    if (look_.pattern == DiceMeshes::Pattern::Speckled && !resting) Specks(face, index);
  }

 private:
  static std::vector<Vector3> Scaled(const Polygon& face, float k, Vector3 lift = {}) {
    const Vector3 c = face.Centre();
    std::vector<Vector3> out;
    for (Vector3 p : face.corners) out.push_back(c + (p - c) * k + lift);
    return out;
  }

  // Both outlines keep the corner order of the face, so corner i of one belongs to corner i of the
  // other, and the last quad wraps round to the first corner.
  void Ring(const Polygon& face, float outer, float inner, Color color) {
    const std::vector<Vector3> a = Scaled(face, outer), b = Scaled(face, inner);
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::size_t j = (i + 1) % a.size();
      const Vector3 quad[] = {a[i], a[j], b[j], b[i]};
      b_.Face(quad, color, face.normal);
    }
  }

  Color BodyColor(const Polygon& face, int index, int count) const {
    switch (look_.pattern) {
      case DiceMeshes::Pattern::Veined:
        // Shades run from 0.9 to just under 1.04. Slot 7 is one that Specks does not use.
        return LocationLook::Shade(look_.body, 0.9f + 0.14f * Hash(index, 7));
      case DiceMeshes::Pattern::Metallic: {
        const Vector3 sheen = Vector3{0.35f, 0.8f, -0.5f}.Normalized();
        // A face square to the sheen gets 1.15, one turned away from it 0.7. The direction is
        // fixed to the mesh, so the shading turns with the die.
        return LocationLook::Shade(look_.body, 0.7f + 0.45f * std::max(0.0f, Vector3::Dot(face.normal, sheen)));
      }
      case DiceMeshes::Pattern::Gradient:
        // Works because the solid stands on y = 0 and is at most kSize tall: the bottom face gets
        // pure body.
        return Mix(look_.body, look_.body2, std::clamp(face.Centre().y / DiceMeshes::kSize, 0.0f, 1.0f));
      case DiceMeshes::Pattern::Alternating:
        return index % 2 == 0 ? look_.body : look_.body2;
      case DiceMeshes::Pattern::Rainbow:
        // The index stays below the count, so the last face never comes back round to the first
        // one's hue.
        return Hue(static_cast<float>(index) / static_cast<float>(std::max(count, 1)));
      case DiceMeshes::Pattern::Plain:
      case DiceMeshes::Pattern::Speckled:
        break;
    }
    return look_.body;
  }

  Color MarkColor() const { return look_.mark; }

  // Pips laid out as on a real die, in units of the face's half width.
  void Pips(const Polygon& face, int number) {
    static const std::map<int, std::vector<Vector2>> kLayouts = {
        {1, {{0, 0}}},
        {2, {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
        {3, {{-0.5f, -0.5f}, {0, 0}, {0.5f, 0.5f}}},
        {4, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}},
        {5, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}}},
        {6, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}}},
    };
    const Vector3 c = face.Centre();
    // The axes follow a side of the square, so the pips line up with its edges; this needs the
    // corners in order.
    const Vector3 u = (face.corners[1] - face.corners[0]).Normalized();
    const Vector3 v = Vector3::Cross(face.normal, u);
    // Half the side, shrunk to the body inside the border. On the d6 that is 0.396 x 0.84, about
    // 0.33, so outer pips sit 0.17 from the middle with a radius near 0.057.
    const float half = Vector3::Dot(face.corners[1] - c, u) * kBorder;
    const float radius = half * (number == 1 ? 0.26f : 0.17f);
    // The lookup throws for anything but 1 to 6, the range CubeNumber returns.
    for (Vector2 at : kLayouts.at(number)) {
      Disc(c + (u * at.x + v * at.y) * half + face.normal * kRaise, u, v, face.normal, radius, MarkColor());
    }
  }

  void Specks(const Polygon& face, int index) {
    const Vector3 c = face.Centre();
    const Vector3 u = (face.corners.front() - c).Normalized();
    const Vector3 v = Vector3::Cross(face.normal, u);
    const float reach = (face.corners.front() - c).Length() * 0.55f;
    for (int s = 0; s < kSpecksPerFace; ++s) {
      const float angle = 2 * kPi * Hash(index, s);
      // Between 0.45 and 1 times reach, which keeps specks off the very centre. Slots 11 to 13 are
      // separate from the angle's 0 to 2, so distance does not follow angle.
      const float distance = reach * (0.45f + 0.55f * Hash(index, s + 11));
      const Vector3 at = c + (u * std::cos(angle) + v * std::sin(angle)) * distance + face.normal * kRaise;
      Disc(at, u, v, face.normal, reach * 0.08f, look_.speck);
    }
  }

  void Disc(Vector3 centre, Vector3 u, Vector3 v, Vector3 normal, float radius, Color color) {
    std::vector<Vector3> rim;
    for (int k = 0; k < kPipSides; ++k) {
      const float a = 2 * kPi * static_cast<float>(k) / kPipSides;
      rim.push_back(centre + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
    b_.Face(rim, color, normal);
  }

  MeshBuilder& b_;
  const DiceMeshes::Look& look_;
  DiceType type_;
};

// body2 shows only with Gradient and Alternating, speck only with Speckled; other looks can leave
// them at their defaults.
DiceMeshes::Look MakeLook(Color body, Color edge, Color mark, DiceMeshes::Pattern pattern = DiceMeshes::Pattern::Plain,
                          Color body2 = {}, Color speck = Color::White()) {
  DiceMeshes::Look look;
  look.body = body;
  look.body2 = body2;
  look.edge = edge;
  look.mark = mark;
  look.speck = speck;
  look.pattern = pattern;
  return look;
}

}  // namespace

DiceMeshes::Look DiceMeshes::LookFor(const DiceCustomize& skin) {
  using P = Pattern;
  static const std::map<std::string, Look, std::less<>> kLooks = {
      // Near white, so the bot colours laid over the first skin's material read clearly.
      {"Classic", MakeLook({0.97f, 0.97f, 0.95f, 1}, {0.80f, 0.80f, 0.84f, 1}, {0.10f, 0.10f, 0.12f, 1})},
      {"Marble", MakeLook({0.93f, 0.92f, 0.90f, 1}, {0.58f, 0.58f, 0.63f, 1}, {0.22f, 0.22f, 0.28f, 1}, P::Veined)},
      {"Mint", MakeLook({0.58f, 0.92f, 0.78f, 1}, {0.94f, 1.0f, 0.97f, 1}, {0.08f, 0.38f, 0.28f, 1})},
      {"Sunset", MakeLook({0.93f, 0.28f, 0.48f, 1}, {0.55f, 0.16f, 0.42f, 1}, {1.0f, 0.95f, 0.70f, 1}, P::Gradient,
                          {1.0f, 0.72f, 0.25f, 1})},
      {"Lava", MakeLook({0.18f, 0.07f, 0.05f, 1}, {1.0f, 0.42f, 0.08f, 1}, {1.0f, 0.78f, 0.20f, 1}, P::Veined)},
      {"Frost", MakeLook({0.78f, 0.90f, 1.0f, 1}, {1.0f, 1.0f, 1.0f, 1}, {0.25f, 0.50f, 0.85f, 1}, P::Metallic)},
      {"Toxic", MakeLook({0.48f, 0.95f, 0.14f, 1}, {0.14f, 0.24f, 0.05f, 1}, {0.08f, 0.10f, 0.06f, 1})},
      {"Candy", MakeLook({1.0f, 0.60f, 0.80f, 1}, {1.0f, 1.0f, 1.0f, 1}, {0.55f, 0.22f, 0.80f, 1}, P::Alternating,
                         {0.62f, 0.86f, 1.0f, 1})},
      {"Galaxy", MakeLook({0.07f, 0.09f, 0.28f, 1}, {0.42f, 0.32f, 0.85f, 1}, {0.85f, 0.90f, 1.0f, 1}, P::Speckled,
                          {}, {0.95f, 0.92f, 1.0f, 1})},
      {"Gold", MakeLook({1.0f, 0.80f, 0.26f, 1}, {0.72f, 0.52f, 0.10f, 1}, {0.42f, 0.28f, 0.04f, 1}, P::Metallic)},
      {"Obsidian", MakeLook({0.07f, 0.06f, 0.09f, 1}, {0.56f, 0.22f, 0.94f, 1}, {0.72f, 0.45f, 1.0f, 1}, P::Metallic)},
      {"Rainbow", MakeLook({1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, P::Rainbow)},
  };
  // The match is exact, capitals included.
  const auto found = kLooks.find(skin.Name);
  // "Classic" has to stay in the table, or an unknown name would throw here.
  return found != kLooks.end() ? found->second : kLooks.at("Classic");
}

std::shared_ptr<const engine::Mesh> DiceMeshes::Make(DiceType type, std::string name) const {
  const Solid& solid = SolidOf(type);
  MeshBuilder b;
  // Borrows b and look_, which both last until the mesh is built.
  FacePainter painter(b, look_, type);
  const int numbered = NumberedFaceCount(type);
  int index = 0;
  for (const Polygon& face : solid) {
    painter.Paint(face, index, numbered);
    // Bevels do not advance the index, so numbered faces count 0, 1, 2 and on without gaps, as
    // Alternating and Rainbow need.
    if (face.numbered) ++index;
  }
  return b.Build(std::move(name));
}

// The first call for a tier builds its solid. The d6 gives 26 here and 6 numbered faces.
int DiceMeshes::FaceCount(DiceType type) { return static_cast<int>(SolidOf(type).size()); }

int DiceMeshes::NumberedFaceCount(DiceType type) {
  const Solid& solid = SolidOf(type);
  return static_cast<int>(std::count_if(solid.begin(), solid.end(), [](const Polygon& f) { return f.numbered; }));
}
