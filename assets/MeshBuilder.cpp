/*
 * Collects coloured, flat-shaded triangles into one mesh. The shape methods compute corners in
 * local space and pass them, mostly through Face and Triangle, to FacingTriangle, which orders
 * them by a rough outward direction; Emit then applies the current placement and appends the
 * vertices. The placement is shared state: it holds for each shape that follows until Place is
 * called again. Build can be called at any point and leaves the collected triangles in the
 * builder.
 */
#include "assets/MeshBuilder.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vector2 kUv0{0, 0};
constexpr Vector2 kUv1{1, 0};
constexpr Vector2 kUv2{0, 1};

float Radians(float degrees) { return degrees * kPi / 180; }

Vector3 Centroid(std::span<const Vector3> points) {
  Vector3 sum;
  for (Vector3 p : points) sum += p;
  // The span must not be empty, since its size is the divisor.
  return sum / static_cast<float>(points.size());
}

// A repeatable value in [-1, 1] for a rock corner.
float Noise(unsigned seed, int a, int b, int axis) {
  // Unsigned arithmetic wraps around, so the same seed and indices give the same value on each
  // run.
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(a) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(b) * 0xC2B2AE3Du ^ static_cast<std::uint32_t>(axis) * 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The remainder is 0 to 20000, which maps to -1 to 1 in steps of 0.0001.
  return static_cast<float>(h % 20001u) / 10000.0f - 1;
}

}  // namespace

// Replaces the previous placement instead of combining with it.
MeshBuilder& MeshBuilder::Place(Vector3 offset, Quaternion rotation, Vector3 scale) {
  offset_ = offset;
  rotation_ = rotation;
  scale_ = scale;
  return *this;
}

// Scale comes first, then rotation, then offset, so the scale acts along the shape's own axes.
Vector3 MeshBuilder::Apply(Vector3 local) const { return offset_ + rotation_ * Vector3::Scale(local, scale_); }

void MeshBuilder::Emit(Vector3 a, Vector3 b, Vector3 c, Color color, Vector2 uvA, Vector2 uvB, Vector2 uvC) {
  Vector3 pa = Apply(a);
  Vector3 pb = Apply(b);
  Vector3 pc = Apply(c);
  // A mirroring scale turns the winding inside out; turn it back.
  if (scale_.x * scale_.y * scale_.z < 0) {
    std::swap(pb, pc);
    std::swap(uvB, uvC);
  }
  // Taken from the placed corners, so it stays perpendicular to the triangle under an uneven
  // scale.
  Vector3 normal = Vector3::Cross(pb - pa, pc - pa).Normalized();
  if (normal == Vector3::Zero()) return;  // a pole or apex collapsed the triangle
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  // Each triangle gets three vertices of its own: sharing them would need one normal per corner
  // and lose the flat shading.
  for (auto [p, uv] : {std::pair{pa, uvA}, std::pair{pb, uvB}, std::pair{pc, uvC}}) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(normal);
    mesh_.uv.push_back(uv);
    mesh_.colors.push_back(color);
  }
  mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::FacingTriangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 outward, Vector2 uvA,
                                 Vector2 uvB, Vector2 uvC) {
  // Only the sign matters, so outward need not be a unit vector or exactly perpendicular. The test
  // runs in local space before the placement, and each uv moves along with its corner.
  if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) {
    std::swap(b, c);
    std::swap(uvB, uvC);
  }
  Emit(a, b, c, color, uvA, uvB, uvC);
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 outward) {
  // Each triangle gets the same three uv corners whatever its size, so a texture repeats per
  // triangle instead of spanning the shape.
  FacingTriangle(a, b, c, color, outward, kUv0, kUv1, kUv2);
}

void MeshBuilder::Face(std::span<const Vector3> corners, Color color, Vector3 outward) {
  // A fan from the first corner, giving n - 2 triangles, so the polygon should be convex. Writing
  // the test as i + 1 < size avoids an unsigned underflow, and fewer than three corners draw
  // nothing.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) Triangle(corners[0], corners[i], corners[i + 1], color, outward);
}

// The size's y runs along z here. Unlike Face, the two triangles share one uv square, so a texture
// spans the whole plane.
void MeshBuilder::Plane(Vector3 center, Vector2 size, Color color) {
  const float x0 = center.x - size.x / 2, x1 = center.x + size.x / 2;
  const float z0 = center.z - size.y / 2, z1 = center.z + size.y / 2;
  const Vector3 a{x0, center.y, z0}, b{x0, center.y, z1}, c{x1, center.y, z1}, d{x1, center.y, z0};
  FacingTriangle(a, b, c, color, Vector3::Up(), {0, 0}, {0, 1}, {1, 1});
  FacingTriangle(a, c, d, color, Vector3::Up(), {0, 0}, {1, 1}, {1, 0});
}

void MeshBuilder::Wall(Vector3 center, Vector2 size, Color color) {
  const float x0 = center.x - size.x / 2, x1 = center.x + size.x / 2;
  const float y0 = center.y - size.y / 2, y1 = center.y + size.y / 2;
  const Vector3 a{x0, y0, center.z}, b{x0, y1, center.z}, c{x1, y1, center.z}, d{x1, y0, center.z};
  const Vector3 towardViewer{0, 0, -1};
  FacingTriangle(a, b, c, color, towardViewer, {0, 0}, {0, 1}, {1, 1});
  FacingTriangle(a, c, d, color, towardViewer, {0, 0}, {1, 1}, {1, 0});
}

void MeshBuilder::Box(Vector3 center, Vector3 size, Color top, Color sides, unsigned faces) {
  const Vector3 h = size / 2;
  auto corner = [&](float sx, float sy, float sz) { return center + Vector3{sx * h.x, sy * h.y, sz * h.z}; };
  struct Side {
    Vector3 normal;
    Color color;
    BoxFaces face;
  };
  const Side all[] = {{{0, 1, 0}, top, kTop},       {{0, -1, 0}, sides, kBottom}, {{1, 0, 0}, sides, kPlusX},
                      {{-1, 0, 0}, sides, kMinusX}, {{0, 0, 1}, sides, kPlusZ},   {{0, 0, -1}, sides, kMinusZ}};
  for (const Side& f : all) {
    if ((faces & f.face) == 0) continue;
    // The four corners on that side, in order around it.
    Vector3 quad[4];
    const Vector3 n = f.normal;
    // Any axis not parallel to the normal will do; x serves except for the two x sides, where the
    // cross product would be zero.
    const Vector3 u = n.x != 0 ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    const Vector3 v = Vector3::Cross(n, u);
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      // Each component comes out as 1 or -1 and picks a box corner. For the top, n is {0, 1, 0}, u
      // {1, 0, 0} and v {0, 0, -1}, so the first signs give {-1, 1, 1}.
      const Vector3 s = n + u * signs[i][0] + v * signs[i][1];
      quad[i] = corner(s.x, s.y, s.z);
    }
    Face(quad, f.color, n);
  }
}

void MeshBuilder::Prism(Vector3 baseCenter, float radius, float topRadius, float height, int sides, Color color) {
  std::vector<Vector3> bottom, top;
  // Half a step of turn puts a four-sided prism's faces on the axes.
  for (int i = 0; i < sides; ++i) {
    // The radius reaches the corners, not the faces: with four sides and radius 1 the first corner
    // lies at 45 degrees and the faces are about 0.71 from the centre.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    const Vector3 dir{std::cos(angle), 0, std::sin(angle)};
    bottom.push_back(baseCenter + dir * radius);
    top.push_back(baseCenter + Vector3{0, height, 0} + dir * topRadius);
  }
  const Vector3 apex = baseCenter + Vector3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    // The horizontal direction to the middle of the bottom edge is enough to orient a sloping side
    // too.
    const Vector3 out = (bottom[i] + bottom[j]) / 2 - baseCenter;
    if (topRadius > 0) {
      const Vector3 quad[] = {bottom[i], bottom[j], top[j], top[i]};
      Face(quad, color, out);
    } else {
      // A top radius of zero or less makes a cone, which has no top cap.
      Triangle(bottom[i], bottom[j], apex, color, out);
    }
  }
  Face(bottom, color, {0, -1, 0});
  if (topRadius > 0) Face(top, color, {0, 1, 0});
}

void MeshBuilder::Extrusion(std::span<const Vector2> outline, float bottom, float top, Color color) {
  const std::size_t n = outline.size();
  Vector2 centre;
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = outline[i], q = outline[(i + 1) % n];
    centre = centre + p * (1.0f / static_cast<float>(n));
    // Sums to twice the signed area. Only the sign is used, so the outline may run either way
    // round.
    area += p.x * q.y - q.x * p.y;
  }
  const float turn = area > 0 ? 1.0f : -1.0f;
  auto at = [](Vector2 p, float y) { return Vector3{p.x, y, p.y}; };
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = outline[i], q = outline[(i + 1) % n];
    // The caps fan out from the average of the corners rather than from one corner, which lets a
    // star's notches come out right. Every edge must be visible from that average.
    Triangle(at(centre, top), at(p, top), at(q, top), color, Vector3::Up());
    Triangle(at(centre, bottom), at(p, bottom), at(q, bottom), color, {0, -1, 0});
    const Vector2 d = q - p;
    // The edge turned by a right angle. Counter-clockwise, an edge along {1, 0} gives {0, 0, -1},
    // away from the interior; the turn factor flips this for a clockwise outline.
    const Vector3 out{d.y * turn, 0, -d.x * turn};
    const Vector3 quad[] = {at(p, bottom), at(q, bottom), at(q, top), at(p, top)};
    Face(quad, color, out);
  }
}

void MeshBuilder::Tube(std::span<const Vector3> path, float radius, int sides, bool closed, Color color) {
  const std::size_t n = path.size();
  if (n < 2) return;
  std::vector<std::vector<Vector3>> rings;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour. At the ends of an
    // open path the point stands in for the missing neighbour, while a closed path wraps around.
    const Vector3 next = (i + 1 < n) ? path[i + 1] : (closed ? path[0] : path[i]);
    const Vector3 prev = (i > 0) ? path[i - 1] : (closed ? path[n - 1] : path[i]);
    const Vector3 tangent = (next - prev).Normalized();
    // Up cannot serve for a nearly vertical stretch, because its cross product with the tangent
    // would shrink towards zero; beyond about 64 degrees of slope x takes over.
    const Vector3 reference = std::abs(tangent.y) < 0.9f ? Vector3::Up() : Vector3{1, 0, 0};
    const Vector3 side = Vector3::Cross(tangent, reference).Normalized();
    const Vector3 lift = Vector3::Cross(side, tangent);
    std::vector<Vector3>& ring = rings.emplace_back();
    for (int k = 0; k < sides; ++k) {
      const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(sides);
      ring.push_back(path[i] + (side * std::cos(angle) + lift * std::sin(angle)) * radius);
    }
  }
  // A closed path has one more segment, joining the last ring to the first.
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t j = (i + 1) % n;
    const Vector3 axis = (path[i] + path[j]) / 2;
    for (int k = 0; k < sides; ++k) {
      const int l = (k + 1) % sides;
      const Vector3 quad[] = {rings[i][k], rings[i][l], rings[j][l], rings[j][k]};
      // The quad's centre seen from the middle of its segment points out of the tube.
      Face(quad, color, Centroid(quad) - axis);
    }
  }
  if (!closed) {
    Face(rings.front(), color, path[0] - path[1]);
    Face(rings.back(), color, path[n - 1] - path[n - 2]);
  }
}

void MeshBuilder::Torus(Vector3 center, float majorRadius, float minorRadius, int segments, int sides, Color color) {
  std::vector<Vector3> circle;
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    circle.push_back(center + Vector3{std::cos(angle), 0, std::sin(angle)} * majorRadius);
  }
  // The circle does not repeat its first point; the closed tube makes that join.
  Tube(circle, minorRadius, sides, true, color);
}

void MeshBuilder::Ellipsoid(Vector3 center, Vector3 radii, int rings, int segments, Color color, float fromLatitude,
                            float toLatitude, float jitter, unsigned seed) {
  std::vector<std::vector<Vector3>> grid;
  for (int i = 0; i <= rings; ++i) {
    // Latitudes are in degrees and both ends are included: 4 rings from -90 to 90 give rows at
    // -90, -45, 0, 45 and 90.
    const float latitude = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(i) / static_cast<float>(rings);
    const bool pole = std::abs(latitude) >= 90;
    std::vector<Vector3>& ring = grid.emplace_back();
    for (int j = 0; j < segments; ++j) {
      const float longitude = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const float lat = Radians(latitude);
      Vector3 unit{std::cos(lat) * std::cos(longitude), std::sin(lat), std::cos(lat) * std::sin(longitude)};
      // All corners of a pole are one point, so they move together.
      const int key = pole ? 0 : j;
      // The jitter is added on the unit sphere before scaling, so it grows with the radii: 0.1
      // with a radius of 2 moves a corner by up to 0.2 on that axis.
      unit += Vector3{Noise(seed, i, key, 0), Noise(seed, i, key, 1), Noise(seed, i, key, 2)} * jitter;
      ring.push_back(center + Vector3::Scale(unit, radii));
    }
  }
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const int k = (j + 1) % segments;
      const Vector3 a = grid[i][j], b = grid[i][k], c = grid[i + 1][k], d = grid[i + 1][j];
      // Jitter can bend the quad, so each half is oriented by its own centre.
      Triangle(a, b, c, color, (a + b + c) / 3 - center);
      Triangle(a, c, d, color, (a + c + d) / 3 - center);
    }
  }
  // A range that stops short of a pole leaves an opening, closed here by a cap.
  if (fromLatitude > -90) Face(grid.front(), color, {0, -1, 0});
  if (toLatitude < 90) Face(grid.back(), color, {0, 1, 0});
}

std::shared_ptr<const engine::Mesh> MeshBuilder::Build(std::string name) const {
  // The mesh is copied, so shapes added later do not change it, but they join the earlier ones in
  // the next Build.
  auto mesh = std::make_shared<engine::Mesh>(mesh_);
  mesh->name = std::move(name);
  return mesh;
}

std::vector<Vector2> MeshBuilder::StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<Vector2> outline;
  for (int k = 0; k < 2 * points; ++k) {
    // Corners alternate between the radii from {0, outerRadius} on, 36 degrees apart for five
    // points. Sine for x makes the outline clockwise, which Extrusion accepts.
    const float angle = kPi * static_cast<float>(k) / static_cast<float>(points);
    const float r = (k % 2 == 0) ? outerRadius : innerRadius;
    outline.push_back({r * std::sin(angle), r * std::cos(angle)});
  }
  return outline;
}
