/*
 * Turns a UI image into a list of coloured, textured triangles appended to the caller's vector.
 * Append works out the sprite's uv rectangle, then sends the image to Sliced, Linear or Radial by
 * its type, or to a plain Quad. The first two also end in Quad, while Radial writes its own fan.
 * All of them cut position and uv together, so a partly filled image shows part of the picture
 * rather than a squeezed one. No state is kept between calls.
 */
#include "frontend/ImageMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/ui/Sprite.h"

namespace frontend {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The same point in uv space as `p` is in `rect`.
engine::Vector2 UvAt(const engine::Rect& rect, const engine::Rect& uv, engine::Vector2 p) {
  // An axis without size maps to the uv's lower edge, which avoids a division by zero.
  const engine::Vector2 size = rect.size();
  const float tx = size.x > 0 ? (p.x - rect.xMin()) / size.x : 0;
  const float ty = size.y > 0 ? (p.y - rect.yMin()) / size.y : 0;
  return {uv.xMin() + tx * uv.size().x, uv.yMin() + ty * uv.size().y};
}

UiVertex Vertex(engine::Vector2 p, engine::Vector2 uv, engine::Color c) {
  UiVertex vertex;
  vertex.x = p.x;
  vertex.y = p.y;
  vertex.u = uv.x;
  vertex.v = uv.y;
  vertex.r = c.r;
  vertex.g = c.g;
  vertex.b = c.b;
  vertex.a = c.a;
  return vertex;
}

// Where a ray from the centre at `angle` leaves the rect.
engine::Vector2 EdgePoint(const engine::Rect& rect, float angle) {
  const engine::Vector2 c = rect.center();
  const engine::Vector2 half = rect.size() * 0.5f;
  const float dx = std::cos(angle);
  const float dy = std::sin(angle);
  // The ray leaves through whichever side it meets first. A direction nearly parallel to an axis
  // gets a huge distance on the other one, so that one never wins. In a 200 by 100 rect, angle 0
  // gives tx 100 and ends in the middle of the right edge.
  const float tx = std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e30f;
  const float ty = std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void ImageMesher::Append(const engine::Image& image, const engine::Sprite* sprite, const engine::Rect& rect,
                         engine::Color color, float pixelScale, std::vector<UiVertex>& out) {
  const engine::Rect uv = SpriteUv(sprite);
  const engine::Rect box = rect.Normalized();
  switch (image.type) {
    case engine::Image::Type::Sliced:
      // Without a sprite or a border there is nothing to slice, and the image falls through to the
      // plain quad.
      if (sprite && sprite->border != engine::Sprite::Border{}) {
        Sliced(*sprite, box, uv, color, pixelScale, out);
        return;
      }
      break;
    case engine::Image::Type::Filled:
      if (image.fillAmount() <= 0) return;
      if (image.fillMethod == engine::Image::FillMethod::Radial360) {
        Radial(image, box, uv, color, out);
      } else {
        Linear(image, box, uv, color, out);
      }
      return;
    case engine::Image::Type::Simple: break;
  }
  Quad(box, uv, color, out);
}

void ImageMesher::Quad(const engine::Rect& rect, const engine::Rect& uv, engine::Color color,
                       std::vector<UiVertex>& out) {
  const UiVertex a = Vertex(rect.min(), uv.min(), color);
  const UiVertex b = Vertex({rect.xMax(), rect.yMin()}, {uv.xMax(), uv.yMin()}, color);
  const UiVertex c = Vertex(rect.max(), uv.max(), color);
  const UiVertex d = Vertex({rect.xMin(), rect.yMax()}, {uv.xMin(), uv.yMax()}, color);
  // Both triangles share the diagonal from a to c and run counter-clockwise with y up when the
  // rect's size is positive.
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Without a texture, or with an empty sprite rect, the whole uv square is used. Otherwise pixels
// are divided by the texture's size: x 64 and width 32 in a 256 wide texture give 0.25 and 0.125.
engine::Rect ImageMesher::SpriteUv(const engine::Sprite* sprite) {
  if (!sprite || !sprite->texture) return {0, 0, 1, 1};
  const auto width = static_cast<float>(sprite->texture->width());
  const auto height = static_cast<float>(sprite->texture->height());
  const engine::Rect& r = sprite->rect;
  if (r.IsEmpty() || width <= 0 || height <= 0) return {0, 0, 1, 1};
  return {r.x / width, r.y / height, r.width / width, r.height / height};
}

void ImageMesher::Sliced(const engine::Sprite& sprite, const engine::Rect& rect, const engine::Rect& uv,
                         engine::Color color, float pixelScale, std::vector<UiVertex>& out) {
  const engine::Sprite::Border& border = sprite.border;
  const engine::Vector2 size = rect.size();
  // Borders wider than the rect shrink together, so the corners still meet.
  const float fitX = std::min(1.0f, size.x / std::max((border.left + border.right) * pixelScale, 1e-6f));
  const float fitY = std::min(1.0f, size.y / std::max((border.bottom + border.top) * pixelScale, 1e-6f));
  // The four cut lines of each axis, in ascending order. With borders of 20 on both sides, a
  // pixelScale of 2 and a rect 60 wide, fitX is 60 / 80 = 0.75, each border becomes 30 wide and
  // the middle column vanishes.
  const std::array<float, 4> xs{rect.xMin(), rect.xMin() + border.left * pixelScale * fitX,
                                rect.xMax() - border.right * pixelScale * fitX, rect.xMax()};
  const std::array<float, 4> ys{rect.yMin(), rect.yMin() + border.bottom * pixelScale * fitY,
                                rect.yMax() - border.top * pixelScale * fitY, rect.yMax()};
  // One texture pixel measured in uv. Neither pixelScale nor the fit enters here, so a shrunken
  // border still shows its whole part of the texture.
  const float texelX = uv.size().x / std::max(sprite.rect.width, 1e-6f);
  const float texelY = uv.size().y / std::max(sprite.rect.height, 1e-6f);
  const std::array<float, 4> us{uv.xMin(), uv.xMin() + border.left * texelX, uv.xMax() - border.right * texelX, uv.xMax()};
  const std::array<float, 4> vs{uv.yMin(), uv.yMin() + border.bottom * texelY, uv.yMax() - border.top * texelY, uv.yMax()};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const engine::Rect cell = engine::Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      // A border of zero on one side, or a vanished middle, leaves cells without area.
      if (cell.IsEmpty()) continue;
      Quad(cell, engine::Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color, out);
    }
  }
}

void ImageMesher::Linear(const engine::Image& image, const engine::Rect& rect, const engine::Rect& uv,
                         engine::Color color, std::vector<UiVertex>& out) {
  const float amount = image.fillAmount();
  engine::Vector2 lo = rect.min();
  engine::Vector2 hi = rect.max();
  const engine::Vector2 size = rect.size();
  // Any origin other than 1 fills from the left or the bottom.
  const bool fromFarEdge = image.fillOrigin == 1;
  if (image.fillMethod == engine::Image::FillMethod::Horizontal) {
    // With a width of 200 and an amount of 0.25, the strip covers 0 to 50 from the left edge, or
    // 150 to 200 from the far one.
    if (fromFarEdge) lo.x = hi.x - size.x * amount; else hi.x = lo.x + size.x * amount;
  } else {
    if (fromFarEdge) lo.y = hi.y - size.y * amount; else hi.y = lo.y + size.y * amount;
  }
  const engine::Rect part = engine::Rect::MinMax(lo, hi);
  // The uvs are looked up in the uncut rect, so the texture keeps its scale as the amount changes.
  Quad(part, engine::Rect::MinMax(UvAt(rect, uv, lo), UvAt(rect, uv, hi)), color, out);
}

// A fan from the centre through the edge points of the sweep, with the corners it passes.
void ImageMesher::Radial(const engine::Image& image, const engine::Rect& rect, const engine::Rect& uv,
                         engine::Color color, std::vector<UiVertex>& out) {
  // Origins 0 to 3 start at the middle of the bottom, right, top and left edge, with y up.
  constexpr float kOriginAngles[4] = {-std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float> / 2,
                                      std::numbers::pi_v<float>};
  const float start = kOriginAngles[std::clamp(image.fillOrigin, 0, 3)];
  const float direction = image.fillClockwise ? -1.0f : 1.0f;
  const float sweep = image.fillAmount() * kTwoPi;
  const engine::Vector2 half = rect.size() * 0.5f;
  // The angle from the centre to the top right corner, 45 degrees in a square. The other corners
  // mirror it.
  const float cornerAngle = std::atan2(half.y, half.x);
  const std::array<float, 4> corners{cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                                     -std::numbers::pi_v<float> + cornerAngle, -cornerAngle};
  // Sweep distances (0 ... sweep) at which the fan must bend: start, corners passed, end.
  std::array<float, 6> stops{};
  std::size_t count = 0;
  stops[count++] = 0;
  std::array<float, 4> passed{};
  std::size_t passedCount = 0;
  for (float corner : corners) {
    // How far the sweep travels before it meets this corner. fmod keeps the sign of its first
    // argument, so two full turns are added to make it positive. In a square filled clockwise from
    // the bottom, the bottom left corner lies at 45 degrees and the bottom right one at 315.
    const float along = std::fmod(((corner - start) * direction) + 2 * kTwoPi, kTwoPi);
    // A corner exactly at the start or the end is left out, as it would add a triangle without
    // area.
    if (along > 0 && along < sweep) passed[passedCount++] = along;
  }
  // Four at most: an insertion sort, which also keeps the optimiser's bounds checks quiet.
  for (std::size_t i = 1; i < passedCount; ++i) {
    for (std::size_t j = i; j > 0 && passed[j - 1] > passed[j]; --j) std::swap(passed[j - 1], passed[j]);
  }
  for (std::size_t i = 0; i < passedCount; ++i) stops[count++] = passed[i];
  stops[count++] = sweep;
  const engine::Vector2 centre = rect.center();
  const UiVertex middle = Vertex(centre, UvAt(rect, uv, centre), color);
  // Each pair of neighbouring stops makes one triangle. A quarter fill of a square has stops at 0,
  // 45 and 90 degrees and gives two; without the corner stop, a single straight edge would cut the
  // corner off. The winding follows the fill direction, so clockwise fills give clockwise
  // triangles.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const engine::Vector2 a = EdgePoint(rect, start + direction * stops[i]);
    const engine::Vector2 b = EdgePoint(rect, start + direction * stops[i + 1]);
    out.insert(out.end(), {middle, Vertex(a, UvAt(rect, uv, a), color), Vertex(b, UvAt(rect, uv, b), color)});
  }
}

}  // namespace frontend
