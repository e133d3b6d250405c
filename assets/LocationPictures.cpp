/*
 * Paints the location postcards and the tutorial pictures from formulas. A picture is a list of
 * layers, the bottom one first; most layers turn a signed distance, negative inside the shape,
 * into a coverage and a colour, which Composite blends into the pixels. Register puts the sprites
 * into the resources under their paths, but Paint only stores the layers with the texture, and the
 * pixels are computed at its first use. Layer functions therefore run after their builder has
 * returned and must capture by value. Coordinates are in pixels, with y growing upwards.
 */
#include "assets/LocationPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "assets/LocationLook.h"
#include "data/Location.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace LocationPictures {

namespace {

using engine::Color;

struct Point {
  float x;
  float y;
};

// A layer paints some pixels: it returns how much of the pixel it covers and in what colour.
// Layers drawn from a true distance field keep it, so that whole blocks far outside the shape
// are skipped: each picture is painted the first time it is shown, tests included.
struct Ink {
  float coverage = 0;
  Color color;
};
struct Layer {
  std::function<Ink(Point)> ink;
  std::function<float(Point)> distance;  // empty: every pixel is asked
};

// Turns a distance in pixels into a soft edge one pixel wide: 0.5 outside gives 0, the edge itself
// 0.5, and 0.5 inside gives 1. A distance of 0.2 covers 0.3 of the pixel.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
// corners. For half sizes (42, 32) and radius 10, a point 42 to the right of the centre has qx =
// 10 and qy = -22, so the result is 10 + 0 - 10 = 0, right on the edge. The radius must not exceed
// the smaller half size.
float RoundedBox(Point p, Point centre, Point half, float radius) {
  const float qx = std::abs(p.x - centre.x) - half.x + radius;
  const float qy = std::abs(p.y - centre.y) - half.y + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Disc(Point p, Point centre, float radius) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; }

// An estimate that is exact along the shorter axis and too small along the longer one: with radii
// 32 and 18, a point 48 to the right gives 0.5 * 18 = 9 where the true distance is 16. As it never
// exceeds the true distance, PaintLayer's skipping loses no pixels; the edge is just softer at the
// long ends.
float Ellipse(Point p, Point centre, Point radii) {
  const float nx = (p.x - centre.x) / radii.x;
  const float ny = (p.y - centre.y) / radii.y;
  return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(radii.x, radii.y);
}

// A triangle given counter-clockwise.
float Triangle(Point p, Point a, Point b, Point c) {
  float distance = -1e9f;
  const std::array<Point, 3> corners{a, b, c};
  for (std::size_t i = 0; i < 3; ++i) {
    const Point from = corners[i];
    const Point to = corners[(i + 1) % 3];
    const float ex = to.x - from.x;
    const float ey = to.y - from.y;
    // The signed distance to this edge's line, positive on its right. The largest of the three
    // decides, so a point is inside only when it is left of every edge; corners given clockwise
    // would turn the shape inside out. For (20, 50), (40, 50), (30, 96), the point (30, 40) gets
    // 10 from the base.
    distance = std::max(distance, ((p.x - from.x) * ey - (p.y - from.y) * ex) / std::hypot(ex, ey));
  }
  return distance;
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The look's water colour carries an opacity in its alpha, which would let the layers beneath show
// through the picture.
Color Opaque(Color c) { return {c.r, c.g, c.b, 1}; }

// Keeps the distance twice, inside the ink function for single pixels and beside it for the block
// test. A distance larger than the true one would make whole blocks go missing at the edge, so
// such functions belong in RoughShape.
Layer Shape(std::function<float(Point)> distance, Color color) {
  return {[distance, color](Point p) { return Ink{Coverage(distance(p)), color}; }, distance};
}

// For shapes whose distance is only a rough guess (it may overshoot near the edge).
Layer RoughShape(std::function<float(Point)> distance, Color color) {
  return {[distance = std::move(distance), color](Point p) { return Ink{Coverage(distance(p)), color}; }, {}};
}

Layer Fill(std::function<Ink(Point)> ink) { return {std::move(ink), {}}; }

void Composite(Color& pixel, const Ink& ink) {
  if (ink.coverage <= 0) return;
  const float a = ink.color.a * ink.coverage;
  const float keep = pixel.a * (1 - a);
  const float alpha = a + keep;
  if (alpha <= 0) return;
  pixel = {(ink.color.r * a + pixel.r * keep) / alpha, (ink.color.g * a + pixel.g * keep) / alpha,
           (ink.color.b * a + pixel.b * keep) / alpha, alpha};
}

constexpr int kBlock = 8;
// Half the block's diagonal plus the soft edge: a block centre further out than this lies wholly
// outside the shape.
constexpr float kBlockReach = kBlock * 0.7072f + 1;

void PaintLayer(std::vector<Color>& pixels, int width, int height, const Layer& layer) {
  for (int by = 0; by < height; by += kBlock) {
    for (int bx = 0; bx < width; bx += kBlock) {
      const Point centre{static_cast<float>(bx) + kBlock / 2.0f, static_cast<float>(by) + kBlock / 2.0f};
      // Pixel centres lie at most 4.95 from the block's centre. When that is more than 6.66
      // outside the shape, each pixel is at least 1.7 outside and would get no coverage anyway.
      if (layer.distance && layer.distance(centre) > kBlockReach) continue;
      for (int y = by; y < std::min(by + kBlock, height); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, width); ++x) {
          Composite(pixels[static_cast<std::size_t>(y * width + x)],
                    layer.ink({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
      }
    }
  }
}

// Painted when first shown: the start of a game shows none of these pictures.
std::shared_ptr<engine::Sprite> Paint(std::string_view name, int width, int height, std::vector<Layer> layers) {
  auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32);
  texture->PaintOnFirstUse([width, height, layers = std::move(layers)](engine::Texture2D& canvas) {
    std::vector<Color> pixels(static_cast<std::size_t>(width * height), Color::Clear());
    // List order is drawing order: each layer goes over the result of the ones before it.
    for (const Layer& layer : layers) PaintLayer(pixels, width, height, layer);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) canvas.SetPixel(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
    }
  });
  texture->Apply();
  return engine::Sprite::FromTexture(std::string(name), std::move(texture));
}

// ---- location postcards ----

constexpr int kCardWidth = 320;
constexpr int kCardHeight = 200;
// Measured from the bottom edge, so the water takes 118 of the 200 rows and the sky the 82 above.
constexpr float kHorizon = 118;

// The background's rounded corners do not clip later layers, so scenery has to keep out of the
// outermost 18 pixels at the corners.
void AddScenery(std::vector<Layer>& layers, const LocationLook& look) {
  switch (look.scenery) {
    case SceneryStyle::Islands:
      layers.push_back(Shape([](Point p) { return Ellipse(p, {60, kHorizon}, {80, 34}); }, Opaque(look.sceneryA)));
      layers.push_back(Shape([](Point p) { return Ellipse(p, {270, kHorizon}, {70, 26}); }, Opaque(look.sceneryB)));
      break;
    case SceneryStyle::Pylons:
      for (const float x : {40.0f, 95.0f, 230.0f, 285.0f}) {
        // Pylons at even x are taller, which alternates them: 40 and 230 reach y = 178, 95 and 285
        // only 160.
        const float top = kHorizon + (static_cast<int>(x) % 2 == 0 ? 60.0f : 42.0f);
        layers.push_back(Shape([x, top](Point p) { return RoundedBox(p, {x, (kHorizon + top) / 2}, {7, (top - kHorizon) / 2}, 3); },
                               Opaque(look.sceneryBase)));
        layers.push_back(Shape([x, top](Point p) { return Disc(p, {x, top}, 6); }, Opaque(look.sceneryGlowA)));
      }
      break;
    case SceneryStyle::Crystals:
      for (const auto& [x, h] : {std::pair{50.0f, 52.0f}, std::pair{85.0f, 34.0f}, std::pair{250.0f, 46.0f}, std::pair{280.0f, 30.0f}}) {
        // Left foot, right foot, tip: the counter-clockwise order that Triangle needs.
        layers.push_back(Shape([x, h](Point p) { return Triangle(p, {x - 16, kHorizon}, {x + 16, kHorizon}, {x, kHorizon + h}); },
                               Opaque(look.sceneryGlowA)));
      }
      break;
  }
}

// Three rows of the checkerboard running to the horizon, and the player's die on the nearest.
void AddTables(std::vector<Layer>& layers, const LocationLook& look) {
  struct Row {
    float y;
    float scale;
    int offset;
  };
  // From far to near, so that closer tables overlap those behind them.
  for (const Row row : {Row{100, 0.45f, 1}, Row{72, 0.7f, 0}, Row{32, 1.0f, 1}}) {
    for (int column = -2; column <= 2; ++column) {
      // Offset 1 keeps columns -1 and 1, offset 0 keeps -2, 0 and 2, which makes the checkerboard.
      // The remainder of a negative odd sum is -1 in C++, hence the comparison with 0 and not with
      // 1. The middle row's tables end up at x = 62, 160 and 258.
      if ((column + row.offset) % 2 != 0) continue;
      const float x = kCardWidth / 2.0f + static_cast<float>(column) * 70 * row.scale;
      const Point half{26 * row.scale, 12 * row.scale};
      const float side = 9 * row.scale;
      layers.push_back(Shape([=](Point p) { return RoundedBox(p, {x, row.y - side}, half, 5 * row.scale); }, Opaque(look.tableSide)));
      layers.push_back(Shape([=](Point p) { return RoundedBox(p, {x, row.y}, half, 5 * row.scale); }, Opaque(look.trim)));
      // The top is inset by 3 times the scale on all sides, and the trim box painted just before
      // shows around it as the edge band.
      const Point inner{half.x - 3 * row.scale, half.y - 3 * row.scale};
      layers.push_back(Shape([=](Point p) { return RoundedBox(p, {x, row.y}, inner, 4 * row.scale); }, Opaque(look.tableTop)));
    }
  }
  const Point die{kCardWidth / 2.0f, 58};
  layers.push_back(Shape([=](Point p) { return RoundedBox(p, die, {20, 20}, 6); }, Color::White()));
  // Offsets from the die's centre, so the pips follow when the die is moved.
  for (const Point pip : {Point{-9, 9}, Point{9, -9}, Point{0, 0}, Point{-9, -9}, Point{9, 9}}) {
    layers.push_back(Shape([=](Point p) { return Disc(p, {die.x + pip.x, die.y + pip.y}, 3.2f); }, Color{0.13f, 0.18f, 0.33f, 1}));
  }
}

std::shared_ptr<engine::Sprite> Postcard(const Location& location) {
  const LocationLook look = LocationLook::For(location);
  const Color fog = Opaque(location.FogColor);
  const Color sky = Mix(fog, Color::White(), 0.35f);
  const Color water = Opaque(look.water);
  std::vector<Layer> layers;
  // Rounded corners so the postcard sits well on a white card.
  layers.push_back(Fill([=](Point p) {
    const float t = p.y / kCardHeight;
    const float corner = RoundedBox(p, {kCardWidth / 2.0f, kCardHeight / 2.0f}, {kCardWidth / 2.0f, kCardHeight / 2.0f}, 18);
    return Ink{Coverage(corner), p.y > kHorizon ? Mix(fog, sky, (p.y - kHorizon) / (kCardHeight - kHorizon)) : Mix(water, fog, t * 0.6f)};
  }));
  // Painted before the scenery, so a pylon near it stands in front of the sun.
  layers.push_back(Shape([](Point p) { return Disc(p, {250, 168}, 18); }, Mix(Opaque(look.sunColor), Color::White(), 0.3f)));
  AddScenery(layers, look);
  AddTables(layers, look);
  const std::string path = LocationImagePath(location);
  return Paint(path, kCardWidth, kCardHeight, std::move(layers));
}

// ---- tutorial pictures (128 x 128) ----

constexpr Color kInk{0.13f, 0.18f, 0.33f, 1};

std::shared_ptr<engine::Sprite> Helmet() {
  const Color red{0.95f, 0.30f, 0.30f, 1};
  // Taking the larger of two distances keeps only what is inside both shapes. 54 - p.y is negative
  // above y = 54, which leaves the upper half of the disc: (64, 40) is 32 inside the disc but 14
  // below the cut, so it stays empty. The brim then covers the straight edge.
  return Paint(kHelmet, 128, 128,
               {Shape([](Point p) { return std::max(Disc(p, {64, 54}, 46), 54 - p.y); }, red),
                Shape([](Point p) { return RoundedBox(p, {64, 50}, {58, 8}, 6); }, Color{0.8f, 0.2f, 0.2f, 1}),
                Shape([](Point p) { return std::max(RoundedBox(p, {64, 80}, {7, 22}, 5), 54 - p.y); }, Color::White())});
}

std::shared_ptr<engine::Sprite> Spring() {
  std::vector<Layer> layers;
  const Color steel{0.55f, 0.62f, 0.75f, 1};
  for (int i = 0; i < 4; ++i) {
    const float y = 34 + static_cast<float>(i) * 16;
    layers.push_back(Shape([y](Point p) { return Ellipse(p, {64, y}, {32, 7}); }, steel));
    layers.push_back(Shape([y](Point p) { return Ellipse(p, {64, y}, {24, 3}); }, Color::Clear()));
  }
  layers.push_back(Shape([](Point p) { return RoundedBox(p, {64, 104}, {40, 8}, 4); }, Color{0.27f, 0.80f, 0.42f, 1}));
  layers.push_back(Shape([](Point p) { return RoundedBox(p, {64, 20}, {40, 8}, 4); }, kInk));
  return Paint(kSpring, 128, 128, std::move(layers));
}

std::shared_ptr<engine::Sprite> Wings() {
  const Color wing{0.62f, 0.84f, 1.0f, 1};
  // Mirrored about x = 64. The big wings overlap there, reaching 68 from the left and 60 from the
  // right, and the disc painted last hides the join.
  return Paint(kWings, 128, 128,
               {Shape([](Point p) { return Ellipse(p, {36, 72}, {32, 18}); }, wing),
                Shape([](Point p) { return Ellipse(p, {92, 72}, {32, 18}); }, wing),
                Shape([](Point p) { return Ellipse(p, {40, 56}, {24, 12}); }, Color::White()),
                Shape([](Point p) { return Ellipse(p, {88, 56}, {24, 12}); }, Color::White()),
                Shape([](Point p) { return Disc(p, {64, 64}, 12); }, Color{1.0f, 0.84f, 0.25f, 1})});
}

std::shared_ptr<engine::Sprite> LevelBonus() {
  const auto star = [](Point p) {
    const float angle = std::atan2(p.y - 64, p.x - 64);
    // The cosine swings five times around the circle, giving a radius of 41 plus or minus 11, so
    // after the factor 0.9 below the tips are at 46.8 and the notches at 27. Subtracting 1.5708, a
    // quarter turn, points one tip straight up. This compares lengths along the ray from the
    // centre, not the nearest distance, hence RoughShape.
    const float radius = 30 + 22 * std::cos(5 * (angle - 1.5708f)) * 0.5f + 11;
    return std::hypot(p.x - 64, p.y - 64) - radius * 0.9f;
  };
  return Paint(kLevelBonus, 128, 128,
               {RoughShape(star, Color{1.0f, 0.84f, 0.25f, 1}),
                Shape([](Point p) { return RoundedBox(p, {64, 64}, {4, 16}, 2); }, Color::White()),
                Shape([](Point p) { return RoundedBox(p, {64, 64}, {16, 4}, 2); }, Color::White())});
}

std::shared_ptr<engine::Sprite> CollapsingTable() {
  const Color top{0.93f, 0.78f, 0.55f, 1};
  const Color side{0.70f, 0.52f, 0.32f, 1};
  return Paint(kCollapsingTable, 128, 128,
               {Shape([](Point p) { return RoundedBox(p, {64, 52}, {50, 24}, 10); }, side),
                Shape([](Point p) { return RoundedBox(p, {64, 66}, {50, 24}, 10); }, top),
                RoughShape([](Point p) { return std::abs(p.x - 64 - 8 * std::sin(p.y * 0.35f)) - 2.5f + std::max(0.0f, std::abs(p.y - 66) - 22); },
                      kInk)});
}

// The spikes stand on y = 50, below the plate's upper edge at 58, and are painted after it, so
// they seem to rise from its surface.
std::shared_ptr<engine::Sprite> Trap() {
  std::vector<Layer> layers{Shape([](Point p) { return RoundedBox(p, {64, 40}, {54, 18}, 8); }, Color{0.45f, 0.48f, 0.55f, 1})};
  for (const float x : {30.0f, 52.0f, 76.0f, 98.0f}) {
    layers.push_back(Shape([x](Point p) { return Triangle(p, {x - 10, 50}, {x + 10, 50}, {x, 96}); }, Color{0.85f, 0.88f, 0.93f, 1}));
  }
  layers.push_back(Shape([](Point p) { return RoundedBox(p, {64, 30}, {54, 5}, 2); }, Color{1.0f, 0.75f, 0.1f, 1}));
  return Paint(kTrap, 128, 128, std::move(layers));
}

// A track running away from the viewer, its chevrons pointing the way it carries the die.
std::shared_ptr<engine::Sprite> Slider() {
  std::vector<Layer> layers{
      Shape([](Point p) { return RoundedBox(p, {64, 64}, {30, 58}, 10); }, Color{0.70f, 0.52f, 0.32f, 1}),
      Shape([](Point p) { return RoundedBox(p, {64, 64}, {22, 52}, 6); }, Color{0.20f, 0.23f, 0.32f, 1})};
  for (const float y : {34.0f, 62.0f, 90.0f}) {
    // A chevron: a thin band around the lines from the tip down to either side.
    layers.push_back(RoughShape(
        [y](Point p) {
          // The band's middle is highest at x = 64 and drops 0.8 per pixel sideways: for y = 34
          // the tip is at 44 and the arms end at 32, where side reaches 15. The 4 is half the
          // band's height, measured vertically, so the distance overshoots on the slanted arms.
          const float side = std::abs(p.x - 64);
          return std::max(std::abs(p.y - (y + 10 - side * 0.8f)) - 4, side - 15);
        },
        Color{1.0f, 0.84f, 0.25f, 1}));
  }
  return Paint(kSlider, 128, 128, std::move(layers));
}

std::shared_ptr<engine::Sprite> Padlock() {
  // The absolute value turns the disc's edge into a ring from radius 18 to 34, and 72 - p.y keeps
  // its upper half as the shackle.
  return Paint(kPadlock, 128, 128,
               {Shape([](Point p) { return std::max(std::abs(Disc(p, {64, 72}, 26)) - 8, 72 - p.y - 0.0f); }, Color::White()),
                Shape([](Point p) { return RoundedBox(p, {64, 72}, {34, 4}, 2); }, Color::White()),
                Shape([](Point p) { return RoundedBox(p, {64, 46}, {42, 32}, 10); }, Color::White()),
                Shape([](Point p) { return Disc(p, {64, 50}, 8); }, Color{0.13f, 0.18f, 0.33f, 0.8f})});
}

}  // namespace

std::string LocationImagePath(const Location& location) {
  return "Location/" + location.PrefabNamePrefix + "location_image";
}

// Leaves any sprite already registered under a path in place, so a picture added earlier wins and
// a second call changes nothing. If the location image is such a sprite, the badge shares it too.
void Register(engine::Resources& resources, const std::vector<Location>& locations) {
  for (const Location& location : locations) {
    const std::string path = LocationImagePath(location);
    if (!resources.FindSprite(path)) resources.AddSprite(path, Postcard(location));
    // The win screen's next-location badge shows the same postcard.
    if (!resources.FindSprite(location.IconSpritePath())) {
      resources.AddSprite(location.IconSpritePath(), resources.FindSprite(path));
    }
  }
  using Maker = std::shared_ptr<engine::Sprite> (*)();
  // Holds functions instead of finished sprites, so that a picture already present is not built
  // again.
  const std::pair<std::string_view, Maker> pictures[] = {{kHelmet, &Helmet},
                                                         {kSpring, &Spring},
                                                         {kWings, &Wings},
                                                         {kLevelBonus, &LevelBonus},
                                                         {kCollapsingTable, &CollapsingTable},
                                                         {kTrap, &Trap},
                                                         {kSlider, &Slider},
                                                         {kPadlock, &Padlock}};
  for (const auto& [path, make] : pictures) {
    if (!resources.FindSprite(path)) resources.AddSprite(std::string(path), make());
  }
}

}  // namespace LocationPictures
