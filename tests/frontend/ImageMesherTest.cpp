#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "frontend/ImageMesher.h"

namespace {

struct Coverage {
  float area = 0;
  engine::Vector2 centroid;
};

Coverage Measure(const std::vector<frontend::UiVertex>& vertices) {
  Coverage c;
  engine::Vector2 weighted;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const auto& a = vertices[i];
    const auto& b = vertices[i + 1];
    const auto& d = vertices[i + 2];
    const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    c.area += area;
    weighted = weighted + engine::Vector2{(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3} * area;
  }
  if (c.area > 0) c.centroid = weighted * (1 / c.area);
  return c;
}

std::vector<frontend::UiVertex> Mesh(const engine::Image& image, const engine::Rect& rect,
                                     const engine::Sprite* sprite = nullptr, float pixelScale = 1) {
  std::vector<frontend::UiVertex> out;
  frontend::ImageMesher::Append(image, sprite, rect, engine::Color::White(), pixelScale, out);
  return out;
}

}  // namespace

// On a square each eighth of a turn from an edge's middle covers an eighth of the area, so the
// covered share must follow the fill exactly; the centroid tells the sweep's direction.
TEST(ImageMesher, RadialFillCoversItsShareOnTheSideItTurnsTo) {
  const engine::Rect square{0, 0, 100, 100};
  engine::Image image;
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Radial360;
  for (int eighths : {1, 2, 3, 5, 8}) {
    image.SetFillAmount(eighths / 8.0f);
    EXPECT_NEAR(Measure(Mesh(image, square)).area, 10000 * eighths / 8.0f, 0.5f) << eighths;
  }
  struct Case {
    int origin;
    bool clockwise;
    float x, y;  // which way the quarter's centroid lies from the centre
  };
  const Case cases[] = {{0, true, -1, -1}, {0, false, 1, -1}, {1, true, 1, -1},  {1, false, 1, 1},
                        {2, true, 1, 1},   {2, false, -1, 1}, {3, true, -1, 1}, {3, false, -1, -1}};
  image.SetFillAmount(0.25f);
  for (const Case& c : cases) {
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    const Coverage quarter = Measure(Mesh(image, square));
    EXPECT_NEAR(quarter.area, 2500, 0.5f);
    EXPECT_GT((quarter.centroid.x - 50) * c.x, 5) << c.origin << c.clockwise;
    EXPECT_GT((quarter.centroid.y - 50) * c.y, 5) << c.origin << c.clockwise;
  }
  image.SetFillAmount(0);
  EXPECT_TRUE(Mesh(image, square).empty());
}

TEST(ImageMesher, LinearFillCutsTheRectAndItsTextureTogether) {
  engine::Image image;
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  image.SetFillAmount(0.3f);
  image.fillOrigin = 1;  // from the right
  const auto strip = Mesh(image, {0, 0, 200, 50});
  ASSERT_EQ(strip.size(), 6u);
  float minX = 1e9f, minU = 1e9f;
  for (const auto& v : strip) {
    minX = std::min(minX, v.x);
    minU = std::min(minU, v.u);
  }
  EXPECT_FLOAT_EQ(minX, 140);
  EXPECT_FLOAT_EQ(minU, 0.7f);
  image.fillMethod = engine::Image::FillMethod::Vertical;
  image.fillOrigin = 0;
  EXPECT_NEAR(Measure(Mesh(image, {0, 0, 200, 50})).area, 200 * 15, 0.01f);
}

TEST(ImageMesher, SlicedKeepsTheBorderAtItsScaledSize) {
  auto texture = std::make_shared<engine::Texture2D>(40, 40, engine::TextureFormat::RGBA32);
  auto sprite = engine::Sprite::FromTexture("panel", texture);
  sprite->border = {10, 10, 10, 10};
  engine::Image image;
  image.type = engine::Image::Type::Sliced;
  const auto nine = Mesh(image, {0, 0, 300, 100}, sprite.get(), 2);
  ASSERT_EQ(nine.size(), 9u * 6u);
  // The lower-left slice: 20 pixels wide on screen, 10 texels (a quarter of the texture) in uv.
  const auto& corner = nine[2];
  EXPECT_FLOAT_EQ(corner.x, 20);
  EXPECT_FLOAT_EQ(corner.y, 20);
  EXPECT_FLOAT_EQ(corner.u, 0.25f);
  EXPECT_FLOAT_EQ(corner.v, 0.25f);
  EXPECT_NEAR(Measure(nine).area, 300 * 100, 0.01f);
  // A rect smaller than the borders shrinks them instead of folding over.
  EXPECT_NEAR(Measure(Mesh(image, {0, 0, 20, 20}, sprite.get(), 2)).area, 400, 0.01f);
}
