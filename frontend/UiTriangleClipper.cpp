/*
 * Clips the tail of a vertex list against an axis-aligned box, one half-plane at a time. Clip
 * moves the triangles from `first` on into scratch, shortens the list and appends the results, so
 * the vertices before `first` stay as they were. A triangle inside the box is copied through; the
 * others pass CutByEdge once per edge and come back as a fan of triangles.
 */
#include "frontend/UiTriangleClipper.h"

#include <array>

namespace frontend {

namespace {

// A triangle cut by four edges has at most seven corners; two to spare for rounding.
constexpr std::size_t kMaxCorners = 9;
using Polygon = std::array<UiVertex, kMaxCorners>;

constexpr float UiVertex::*kFields[] = {&UiVertex::x,        &UiVertex::y,        &UiVertex::u,        &UiVertex::v,
                                        &UiVertex::r,        &UiVertex::g,        &UiVertex::b,        &UiVertex::a,
                                        &UiVertex::outlineR, &UiVertex::outlineG, &UiVertex::outlineB, &UiVertex::outlineA};
// Compares sizes, so a float added to UiVertex but not to kFields stops the build instead of going
// uninterpolated.
static_assert(sizeof(kFields) / sizeof(kFields[0]) * sizeof(float) == sizeof(UiVertex), "every field is cut");

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
  UiVertex out;
  for (float UiVertex::*field : kFields) out.*field = a.*field + (b.*field - a.*field) * t;
  return out;
}

// Signed distance inside one edge of the box: edges 0-3 are left, bottom, right, top.
float Inside(const UiVertex& p, const UiTriangleClipper::Box& box, int edge) {
  switch (edge) {
    case 0: return p.x - box.xMin;
    case 1: return p.y - box.yMin;
    case 2: return box.xMax - p.x;
    default: return box.yMax - p.y;
  }
}

// One pass of cutting a convex polygon by a half-plane.
std::size_t CutByEdge(const Polygon& in, std::size_t count, Polygon& out, const UiTriangleClipper::Box& box,
                      int edge) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % count];
    const float da = Inside(a, box, edge);
    const float db = Inside(b, box, edge);
    if (da >= 0) out[written++] = a;
    // The ends lie on opposite sides here, so da - db cannot be zero: da = 3 and db = -1 give t =
    // 0.75, three quarters of the way to b.
    if ((da >= 0) != (db >= 0)) out[written++] = Lerp(a, b, da / (da - db));
  }
  return written;
}

bool WhollyInside(const UiVertex* t, const UiTriangleClipper::Box& box) {
  for (int i = 0; i < 3; ++i) {
    if (t[i].x < box.xMin || t[i].x > box.xMax || t[i].y < box.yMin || t[i].y > box.yMax) return false;
  }
  return true;
}

}  // namespace

void UiTriangleClipper::Clip(std::vector<UiVertex>& vertices, std::size_t first, const Box& box,
                             std::vector<UiVertex>& scratch) {
  // Output can outgrow input: seven corners make five triangles, fifteen vertices from three.
  // Writing over the source would destroy triangles not yet read.
  scratch.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
  vertices.resize(first);
  for (std::size_t t = 0; t + 2 < scratch.size(); t += 3) {
    const UiVertex* triangle = &scratch[t];
    if (WhollyInside(triangle, box)) {
      vertices.insert(vertices.end(), triangle, triangle + 3);
      continue;
    }
    Polygon polygon{triangle[0], triangle[1], triangle[2]};
    Polygon cut;
    std::size_t count = 3;
    for (int edge = 0; edge < 4 && count >= 3; ++edge) {
      count = CutByEdge(polygon, count, cut, box, edge);
      polygon = cut;
    }
    // Five corners give three triangles, in the polygon's winding; a polygon cut away entirely
    // gives none.
    for (std::size_t i = 1; i + 1 < count; ++i) vertices.insert(vertices.end(), {polygon[0], polygon[i], polygon[i + 1]});
  }
}

}  // namespace frontend
