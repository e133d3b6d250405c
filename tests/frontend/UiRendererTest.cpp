#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "OffscreenWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/FramebufferCapture.h"
#include "frontend/SceneRenderer.h"
#include "frontend/UiRenderer.h"

namespace {

// A 90 x 160 screen: the 1080 x 1920 canvas at one twelfth, so 12 canvas units make a pixel.
class UiRendererTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 90;
  static constexpr int kHeight = 160;

  void SetUp() override {
    std::string whyNot;
    window_ = OpenOffscreenWindow(kWidth, kHeight, whyNot);
    if (!window_) GTEST_SKIP() << "no GL ES 3 context here: " << whyNot;
    renderer_ = std::make_unique<frontend::UiRenderer>();
    scene_.input().SetScreenSize(kWidth, kHeight);
    engine::GameObject& canvas = scene_.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas_ = &canvas;
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  engine::GameObject& Box(engine::GameObject& parent, engine::Vector2 lowerLeft, engine::Vector2 size) {
    engine::GameObject& object = scene_.CreateObject("Box", &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = size;
    return object;
  }
  void Draw() {
    frontend::SceneRenderer::RenderEmpty(kWidth, kHeight);
    renderer_->Render(scene_, kWidth, kHeight);
    pixels_ = frontend::FramebufferCapture::ReadRgba(kWidth, kHeight);
  }
  // Share of the pixels in a box of screen pixels (x from the left, y from the bottom) passing test.
  double Share(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
    int hits = 0;
    int total = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t at = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        hits += test(pixels_[at], pixels_[at + 1], pixels_[at + 2]) ? 1 : 0;
        ++total;
      }
    }
    return static_cast<double>(hits) / total;
  }

  engine::Scene scene_;
  engine::GameObject* canvas_ = nullptr;
  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::UiRenderer> renderer_;
  std::vector<std::uint8_t> pixels_;
};

// A sprite of one colour, its texture width x height texels.
std::shared_ptr<engine::Sprite> Solid(engine::Color color, int width = 4, int height = 4) {
  auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32);
  texture->Fill(color);
  texture->Apply();
  return engine::Sprite::FromTexture("solid", std::move(texture));
}

bool Red(int r, int g, int b) { return r > 200 && g < 40 && b < 40; }
bool Green(int r, int g, int b) { return g > 200 && r < 40 && b < 40; }
bool Bright(int r, int g, int b) { return r > 128 && g > 128 && b > 128; }
bool Blue(int r, int g, int b) { return b > 200 && r < 40 && g < 40; }
bool Yellow(int r, int g, int b) { return r > 200 && g > 200 && b < 40; }

}  // namespace

TEST_F(UiRendererTest, DrawsPanelsAndTextWhereTheCanvasPutsThem) {
  Box(*canvas_, {0, 0}, {540, 1920}).AddComponent<engine::Image>().color = {1, 0, 0, 1};
  auto& label = Box(*canvas_, {540, 960}, {540, 960}).AddComponent<engine::Text>();
  label.text = "WWW";
  label.fontSize = 200;
  Draw();
  EXPECT_GT(Share(0, 0, 45, 160, Red), 0.99);
  EXPECT_GT(Share(45, 80, 90, 160, Bright), 0.02) << "the label shows in the upper right";
  EXPECT_EQ(Share(45, 0, 90, 80, Bright), 0) << "and nowhere else";
}

TEST_F(UiRendererTest, AMaskClipsWhatLiesBelowIt) {
  engine::GameObject& mask = Box(*canvas_, {540, 0}, {264, 480});
  mask.AddComponent<engine::RectMask>();
  Box(mask, {-2000, -2000}, {5000, 5000}).AddComponent<engine::Image>().color = {0, 1, 0, 1};
  Draw();
  // The mask covers screen pixels 45 to 67 across and 0 to 40 up.
  EXPECT_GT(Share(46, 1, 66, 39, Green), 0.99);
  EXPECT_EQ(Share(0, 0, 44, 160, Green), 0);
  EXPECT_EQ(Share(45, 41, 90, 160, Green), 0);
  EXPECT_EQ(renderer_->drawCalls(), 1);
}

TEST_F(UiRendererTest, ARadialFillShowsItsShareOfTheImage) {
  auto& ring = Box(*canvas_, {0, 0}, {1080, 1080}).AddComponent<engine::Image>();
  ring.color = {1, 0, 0, 1};
  ring.type = engine::Image::Type::Filled;
  ring.SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter
  Draw();
  EXPECT_GT(Share(2, 2, 43, 43, Red), 0.95);
  EXPECT_EQ(Share(47, 0, 90, 90, Red), 0);
  EXPECT_EQ(Share(0, 47, 90, 90, Red), 0);
}

TEST_F(UiRendererTest, AnOutlineRingsItsTextInItsOwnColour) {
  auto& label = Box(*canvas_, {540, 960}, {540, 960}).AddComponent<engine::Text>();
  label.text = std::string(1, 'I');  // not = "I": GCC 12 reads that as an overlapping copy
  label.fontSize = 900;
  label.bold = true;
  label.outline = true;
  label.outlineColor = {1, 0, 0, 1};
  Draw();
  const double text = Share(45, 80, 90, 160, Bright);
  EXPECT_GT(text, 0.02) << "the text lies over its outline";
  // A ring the outline's reach wide round a bar covers about as much as the bar.
  EXPECT_GT(Share(45, 80, 90, 160, Red), text * 0.4) << "the whole outline shows round the text";
  EXPECT_EQ(Share(0, 0, 45, 160, Red), 0) << "and not beyond its box";
  EXPECT_EQ(renderer_->drawCalls(), 1);
  label.outline = false;
  Draw();
  EXPECT_EQ(Share(45, 80, 90, 160, Red), 0) << "without an outline only the text draws";
}

// Sprites of two textures side by side, a masked picture with text over it, and a plain quad:
// one draw for the atlas and one for the plain colour, each texture's edge texels undimmed by
// its neighbours on the atlas page, and the mask still cutting.
TEST_F(UiRendererTest, TexturesMasksAndTextShareOneDraw) {
  Box(*canvas_, {0, 0}, {540, 960}).AddComponent<engine::Image>().SetSprite(Solid({1, 0, 0, 1}));
  Box(*canvas_, {540, 0}, {540, 960}).AddComponent<engine::Image>().SetSprite(Solid({0, 1, 0, 1}));
  engine::GameObject& mask = Box(*canvas_, {0, 960}, {540, 960});
  mask.AddComponent<engine::RectMask>();
  Box(mask, {-2000, -2000}, {5000, 5000}).AddComponent<engine::Image>().SetSprite(Solid({0, 0, 1, 1}));
  auto& label = Box(mask, {0, 0}, {540, 960}).AddComponent<engine::Text>();
  label.text = "WWW";
  label.fontSize = 200;
  Box(*canvas_, {540, 960}, {540, 960}).AddComponent<engine::Image>().color = {1, 1, 0, 1};
  Draw();
  EXPECT_EQ(renderer_->drawCalls(), 2);
  EXPECT_EQ(Share(0, 0, 45, 80, Red), 1);
  EXPECT_EQ(Share(45, 0, 90, 80, Green), 1);
  EXPECT_GT(Share(0, 80, 45, 160, Blue), 0.8);
  EXPECT_GT(Share(0, 80, 45, 160, Bright), 0.02) << "the text over the masked picture";
  EXPECT_EQ(Share(45, 80, 90, 160, Yellow), 1) << "nothing of the mask's content beyond it";
}

// Plain colour draws apart from the sprites, yet in its place between them: a half-clear tint
// over a sprite blends with it as a white texel would, and a sprite over the tint hides it.
TEST_F(UiRendererTest, PlainColourKeepsItsPlaceAmongTheSprites) {
  Box(*canvas_, {0, 0}, {1080, 1920}).AddComponent<engine::Image>().SetSprite(Solid({0, 1, 0, 1}));
  Box(*canvas_, {0, 0}, {1080, 1920}).AddComponent<engine::Image>().color = {1, 0, 0, 0.5f};
  Box(*canvas_, {540, 0}, {540, 1920}).AddComponent<engine::Image>().SetSprite(Solid({0, 0, 1, 1}));
  Draw();
  EXPECT_EQ(renderer_->drawCalls(), 3);
  const auto halfAndHalf = [](int r, int g, int b) {
    return std::abs(r - 128) <= 2 && std::abs(g - 128) <= 2 && b == 0;
  };
  EXPECT_EQ(Share(0, 0, 45, 160, halfAndHalf), 1) << "the tint over the green sprite";
  EXPECT_EQ(Share(45, 0, 90, 160, Blue), 1) << "the blue sprite over the tint";
}

// Textures too large for the atlas keep their own, so each is a draw of its own; each strip
// must still sample its own, and a label over them goes back to the atlas.
TEST_F(UiRendererTest, TexturesKeptApartDrawInTheirOwnRuns) {
  const engine::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
  for (int i = 0; i < 6; ++i) {
    Box(*canvas_, {180.0f * static_cast<float>(i), 0}, {180, 1920})
        .AddComponent<engine::Image>()
        .SetSprite(Solid(colors[i], frontend::UiSpriteAtlas::kLargestSide + 8, 4));
  }
  auto& label = Box(*canvas_, {0, 1440}, {1080, 480}).AddComponent<engine::Text>();
  label.text = "WWW";
  label.fontSize = 200;
  label.color = {0, 0, 0, 1};
  Draw();
  EXPECT_EQ(renderer_->drawCalls(), 7);
  for (int i = 0; i < 6; ++i) {
    const engine::Color c = colors[i];
    const auto same = [c](int r, int g, int b) {
      return std::abs(r - c.r * 255) < 8 && std::abs(g - c.g * 255) < 8 && std::abs(b - c.b * 255) < 8;
    };
    EXPECT_EQ(Share(15 * i, 0, 15 * i + 15, 120, same), 1) << "strip " << i;
  }
  EXPECT_GT(Share(0, 120, 90, 160, [](int r, int g, int b) { return r + g + b < 60; }), 0.02) << "the label";
}

TEST_F(UiRendererTest, ATextureRewrittenAndAppliedShowsItsNewPixels) {
  auto sprite = Solid({1, 0, 0, 1});
  Box(*canvas_, {0, 0}, {1080, 1920}).AddComponent<engine::Image>().SetSprite(sprite);
  Draw();
  EXPECT_EQ(Share(0, 0, 90, 160, Red), 1);
  sprite->texture->Fill({0, 1, 0, 1});
  Draw();
  EXPECT_EQ(Share(0, 0, 90, 160, Red), 1) << "unpublished writes do not show";
  sprite->texture->Apply();
  Draw();
  EXPECT_EQ(Share(0, 0, 90, 160, Green), 1);
}

// A fine black and white check drawn small reads as grey only when its smaller levels are used.
TEST_F(UiRendererTest, AMipmappedSpriteDrawnSmallShowsItsAverage) {
  auto texture = std::make_shared<engine::Texture2D>(256, 256, engine::TextureFormat::RGBA32, true);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) texture->SetPixel(x, y, (x + y) % 2 ? engine::Color::White() : engine::Color::Black());
  }
  texture->Apply();
  Box(*canvas_, {0, 0}, {240, 240}).AddComponent<engine::Image>().SetSprite(
      engine::Sprite::FromTexture("check", texture));
  Draw();
  EXPECT_EQ(Share(1, 1, 19, 19, [](int r, int g, int b) { return std::abs(r - 128) < 24 && r == g && g == b; }), 1);
}
