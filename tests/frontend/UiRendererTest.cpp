#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "OffscreenWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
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

bool Red(int r, int g, int b) { return r > 200 && g < 40 && b < 40; }
bool Green(int r, int g, int b) { return g > 200 && r < 40 && b < 40; }
bool Bright(int r, int g, int b) { return r > 128 && g > 128 && b > 128; }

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
