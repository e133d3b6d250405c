#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// Low-poly, flat-shaded geometry: every face gets its own vertices, so its normal is the face's.
// Each triangle winds so that normalize(cross(b - a, c - a)) is its normal and faces outward;
// a renderer that culls back faces can rely on that.
//
// Shapes are given in a local frame; Place() sets where later shapes go (scaled, then rotated,
// then moved), so one shape can be reused leaning, mirrored or stood up.
class MeshBuilder {
 public:
  MeshBuilder& Place(engine::Vector3 offset, engine::Quaternion rotation = engine::Quaternion::Identity(),
                     engine::Vector3 scale = engine::Vector3::One());
  MeshBuilder& ResetPlacement() { return Place({}); }

  // A triangle turned to face `outward` (a direction in the local frame).
  void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color, engine::Vector3 outward);
  // A convex polygon, fanned from its first corner.
  void Face(std::span<const engine::Vector3> corners, engine::Color color, engine::Vector3 outward);
  // An up-facing rectangle at height center.y with uv (0, 0) at its lower-x, lower-z corner and
  // (1, 1) at the opposite one; a mask drawn across it lines up with a SurfaceCollider of this size.
  void Plane(engine::Vector3 center, engine::Vector2 size, engine::Color color);
  // A rectangle standing in the xy plane at center.z, facing -z.
  void Wall(engine::Vector3 center, engine::Vector2 size, engine::Color color);

  // A box's faces by the way they face, to leave out those nothing can see (under the water,
  // inside another part): every triangle drawn costs, seen or not.
  enum BoxFaces : unsigned {
    kTop = 1,
    kBottom = 2,
    kPlusX = 4,
    kMinusX = 8,
    kPlusZ = 16,
    kMinusZ = 32,
    kSides = kPlusX | kMinusX | kPlusZ | kMinusZ,
    kAllFaces = kTop | kBottom | kSides,
  };
  void Box(engine::Vector3 center, engine::Vector3 size, engine::Color color) { Box(center, size, color, color); }
  // Box whose top face has its own colour (a table top, a sand crest).
  void Box(engine::Vector3 center, engine::Vector3 size, engine::Color top, engine::Color sides,
           unsigned faces = kAllFaces);
  // A prism or frustum along +y with `sides` sides from baseCenter up `height`; topRadius 0 makes a
  // cone or pyramid.
  void Prism(engine::Vector3 baseCenter, float radius, float topRadius, float height, int sides, engine::Color color);
  void Cone(engine::Vector3 baseCenter, float radius, float height, int sides, engine::Color color) {
    Prism(baseCenter, radius, 0, height, sides, color);
  }
  // An outline in the xz plane (star-shaped about its centre point, so concave stars work)
  // extruded from y = bottom to y = top.
  void Extrusion(std::span<const engine::Vector2> outline, float bottom, float top, engine::Color color);
  // A tube of `sides` sides along a path; a closed path joins its ends (a ring).
  void Tube(std::span<const engine::Vector3> path, float radius, int sides, bool closed, engine::Color color);
  // A ring around the y axis.
  void Torus(engine::Vector3 center, float majorRadius, float minorRadius, int segments, int sides,
             engine::Color color);
  // An ellipsoid of rings x segments faces between the latitudes given in degrees (-90 ... 90),
  // so a dome is 0 ... 90 and 2 rings of 4 segments make an octahedron. `jitter` > 0 moves each
  // corner by up to that fraction of the radii (a rock), the same way for the same seed.
  void Ellipsoid(engine::Vector3 center, engine::Vector3 radii, int rings, int segments, engine::Color color,
                 float fromLatitude = -90, float toLatitude = 90, float jitter = 0, unsigned seed = 1);

  std::size_t triangleCount() const { return mesh_.indices.size() / 3; }
  std::shared_ptr<const engine::Mesh> Build(std::string name) const;

  // Star outline with `points` tips, first tip along +z.
  static std::vector<engine::Vector2> StarOutline(int points, float outerRadius, float innerRadius);

 private:
  engine::Vector3 Apply(engine::Vector3 local) const;
  void Emit(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color, engine::Vector2 uvA,
            engine::Vector2 uvB, engine::Vector2 uvC);
  void FacingTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color,
                      engine::Vector3 outward, engine::Vector2 uvA, engine::Vector2 uvB, engine::Vector2 uvC);

  engine::Mesh mesh_;
  engine::Vector3 offset_;
  engine::Quaternion rotation_;
  engine::Vector3 scale_ = engine::Vector3::One();
};
