/*
 * Builds the menu's sprites from distance functions: a shape says how far a pixel lies from an
 * outline, a paint says its colour, and the distance becomes the pixel's alpha. Register walks a
 * table of paths and makers; a maker hands its shape and paint to Draw, which leaves them with the
 * texture as a painting callback. That callback runs later, so shapes and paints must hold copies
 * of what they use. Coordinates are in pixels, with larger y higher in the picture.
 */
#include "assets/MenuSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace MenuSprites {

namespace {

using engine::Color;

struct Point {
  float x;
  float y;
};

// Signed distance in pixels, negative inside; a pixel's coverage is read from it.
using Shape = std::function<float(Point)>;
// The colour of a covered pixel.
using Paint = std::function<Color(Point)>;

// A ramp one pixel wide, centred on the outline: a distance of -0.5 or less gives 1, 0 gives 0.5,
// and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// `half` includes the rounding, so radius must not exceed it on either axis. With half 48 and
// radius 36, the corner pixel at (0.5, 0.5) has qx = qy = 35.5, and the result is about 50.2 - 36
// = 14.2: outside.
float RoundedBox(Point p, Point centre, Point half, float radius) {
  const float qx = std::abs(p.x - centre.x) - half.x + radius;
  const float qy = std::abs(p.y - centre.y) - half.y + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Disc(Point p, Point centre, float radius) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; }

// A convex polygon given counter-clockwise: the largest of the distances beyond its edges.
template <std::size_t N>
float Convex(Point p, const std::array<Point, N>& corners) {
  float distance = -1e9f;
  for (std::size_t i = 0; i < N; ++i) {
    const Point a = corners[i];
    const Point b = corners[(i + 1) % N];
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float length = std::hypot(ex, ey);
    // Positive to the right of the edge a to b, so corners listed clockwise would turn the shape
    // inside out. For kPlay's corners, the point (30, 32) gets -12.8, -12.8 and -14 from the three
    // edges, so it lies 12.8 pixels inside.
    distance = std::max(distance, ((p.x - a.x) * ey - (p.y - a.y) * ex) / length);
  }
  return distance;
}

// Painted when first shown: a screen shows a few of the sprites, and a run without a window none.
std::shared_ptr<engine::Sprite> Draw(std::string_view name, int width, int height, Shape shape, Paint paint) {
  auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32);
  // The callback outlives this call, so it takes the shape and paint over instead of referring to
  // them.
  texture->PaintOnFirstUse([width, height, shape = std::move(shape), paint = std::move(paint)](engine::Texture2D& canvas) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        Color color = paint(p);
        // Only alpha fades. A pixel with no coverage keeps its colour, so blending between
        // neighbours does not darken the edge.
        color.a *= Coverage(shape(p));
        canvas.SetPixel(x, y, color);
      }
    }
  });
  texture->Apply();
  return engine::Sprite::FromTexture(std::string(name), std::move(texture));
}

Color White(Point) { return Color::White(); }

std::shared_ptr<engine::Sprite> SlicedBox(std::string_view name, int size, float radius) {
  const float half = static_cast<float>(size) / 2;
  auto sprite = Draw(name, size, size, [=](Point p) { return RoundedBox(p, {half, half}, {half, half}, radius); },
                     White);
  // Slicing keeps the corners unstretched. Size 96 with radius 36 leaves a stretchable middle of
  // 24 pixels; radius 48 leaves none, so the two ends meet.
  sprite->border = {radius, radius, radius, radius};
  return sprite;
}

std::shared_ptr<engine::Sprite> MakeCircle() {
  return Draw(kCircle, 64, 64, [](Point p) { return Disc(p, {32, 32}, 31); }, White);
}

std::shared_ptr<engine::Sprite> MakeRing() {
  // The absolute value measures from the circle of radius 26 both ways, which makes a band from
  // radius 21 to 31.
  return Draw(kRing, 64, 64, [](Point p) { return std::abs(Disc(p, {32, 32}, 26)) - 5; }, White);
}

// A gem seen from the side: a light crown over a pavilion whose facets darken to the right.
std::shared_ptr<engine::Sprite> MakeCrystal() {
  static constexpr std::array<Point, 5> kOutline{{{32, 5}, {57, 39}, {46, 54}, {18, 54}, {7, 39}}};
  const Shape shape = [](Point p) { return Convex(p, kOutline); };
  const Paint paint = [shape](Point p) {
    const float edge = -shape(p);
    // Pixels outside have a negative `edge` and land here too, so the soft rim fades out in the
    // outline's colour.
    if (edge < 2.5f) return Color{0.07f, 0.36f, 0.72f, 1};
    if (p.y > 39) {
      if (std::abs(p.x - 32) < 6 + (54 - p.y) * 0.2f) return Color{0.86f, 0.99f, 1, 1};
      return Color{0.58f, 0.92f, 1, 1};
    }
    // The middle facet has no width at the tip (y = 5) and reaches 10.2 pixels either side at y =
    // 39.
    if (std::abs(p.x - 32) < (p.y - 5) * 0.3f) return Color{0.42f, 0.84f, 1, 1};
    return p.x < 32 ? Color{0.26f, 0.70f, 0.98f, 1} : Color{0.13f, 0.52f, 0.92f, 1};
  };
  return Draw(kCrystal, 64, 64, shape, paint);
}

std::shared_ptr<engine::Sprite> MakeDiceIcon() {
  static constexpr std::array<Point, 5> kPips{{{20, 20}, {44, 20}, {32, 32}, {20, 44}, {44, 44}}};
  const Shape shape = [](Point p) { return RoundedBox(p, {32, 32}, {29, 29}, 12); };
  const Paint paint = [](Point p) {
    for (const Point pip : kPips) {
      const float d = Disc(p, pip, 5.5f);
      // Pips lie too far apart to overlap, so the first hit decides. Full coverage gives (0.15,
      // 0.2, 0.3), and partial coverage blends toward white.
      if (d < 0.5f) {
        const float t = Coverage(d);
        return Color{1 - t * 0.85f, 1 - t * 0.8f, 1 - t * 0.7f, 1};
      }
    }
    return Color::White();
  };
  return Draw(kDiceIcon, 64, 64, shape, paint);
}

std::shared_ptr<engine::Sprite> MakeGear() {
  const Shape shape = [](Point p) {
    const float dx = p.x - 32;
    const float dy = p.y - 32;
    const float angle = std::atan2(dy, dx);
    // Eight teeth, one for each period of the cosine. Scaling by 3 before clamping flattens tips
    // and gaps, so the rim's radius runs between 20 and 30.
    const float tooth = std::clamp(std::cos(angle * 8) * 3.0f, -1.0f, 1.0f);
    const float outer = std::hypot(dx, dy) - (25 + 5 * tooth);
    const float hole = 10 - std::hypot(dx, dy);
    return std::max(outer, hole);
  };
  return Draw(kGear, 64, 64, shape, White);
}

std::shared_ptr<engine::Sprite> MakePlay() {
  static constexpr std::array<Point, 3> kCorners{{{16, 8}, {54, 32}, {16, 56}}};
  return Draw(kPlay, 64, 64, [](Point p) { return Convex(p, kCorners); }, White);
}

std::shared_ptr<engine::Sprite> MakePin() {
  static constexpr std::array<Point, 3> kTip{{{32, 3}, {50, 36}, {14, 36}}};
  const Shape shape = [](Point p) {
    // The smaller distance joins the disc and the tip; the larger one below, against the negated
    // disc, cuts the hole.
    const float body = std::min(Disc(p, {32, 40}, 19), Convex(p, kTip));
    return std::max(body, -Disc(p, {32, 40}, 7));
  };
  return Draw(kPin, 64, 64, shape, White);
}

std::shared_ptr<engine::Sprite> MakeCross() {
  const Shape shape = [](Point p) {
    // Turns the axes by 45 degrees, so two upright bars form the diagonal cross. The factor keeps
    // lengths unchanged, and with them the width of the soft edge.
    const float u = ((p.x - 32) + (p.y - 32)) * std::numbers::sqrt2_v<float> / 2;
    const float v = ((p.x - 32) - (p.y - 32)) * std::numbers::sqrt2_v<float> / 2;
    const float a = RoundedBox({u, v}, {0, 0}, {24, 6}, 6);
    const float b = RoundedBox({u, v}, {0, 0}, {6, 24}, 6);
    return std::min(a, b);
  };
  return Draw(kCross, 64, 64, shape, White);
}

}  // namespace

bool Register(engine::Resources& resources) {
  const std::array<std::pair<std::string_view, std::function<std::shared_ptr<engine::Sprite>()>>, 10> makers{{
      {kRoundedRect, [] { return SlicedBox(kRoundedRect, 96, 36); }},
      {kPill, [] { return SlicedBox(kPill, 96, 48); }},
      {kCircle, MakeCircle},
      {kRing, MakeRing},
      {kCrystal, MakeCrystal},
      {kDiceIcon, MakeDiceIcon},
      {kGear, MakeGear},
      {kPlay, MakePlay},
      {kPin, MakePin},
      {kCross, MakeCross},
  }};
  bool all = true;
  for (const auto& [path, make] : makers) {
    if (resources.FindSprite(path)) continue;
    // AddSprite stands before `all`, so one failure does not short-circuit the sprites after it.
    all = resources.AddSprite(std::string(path), make()) && all;
  }
  return all;
}

}  // namespace MenuSprites
