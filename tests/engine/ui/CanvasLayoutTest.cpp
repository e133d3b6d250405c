/*
 * Checks how a canvas derives its scale and size from the screen, and how nested rects are placed
 * from anchors, pivots, size deltas and local scale. Canvas rects are in canvas units with y up
 * from the bottom-left corner, and multiplying by the scale factor gives screen pixels. The tests
 * change a property and read the rect straight back, with no layout call between, so reads have to
 * reflect the current values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Compares the four edges, so an error in either position or size shows up.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.xMin(), expected.xMin(), 1e-3f);
  EXPECT_NEAR(actual.yMin(), expected.yMin(), 1e-3f);
  EXPECT_NEAR(actual.xMax(), expected.xMax(), 1e-3f);
  EXPECT_NEAR(actual.yMax(), expected.yMax(), 1e-3f);
}

}  // namespace

TEST(Canvas, ScalesWithTheScreenByTheLogAverageOfWidthAndHeight) {
  struct Case {
    Vector2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{540, 960}, 0.5f, 0.5f},
      {{1080, 1920}, 0.5f, 1.0f},
      {{1080, 2400}, 0.5f, std::sqrt(1.25f)},  // width ratio 1, height ratio 1.25
      {{1080, 2400}, 0.0f, 1.0f},
      {{1080, 2400}, 1.0f, 1.25f},
      {{2160, 960}, 0.5f, 1.0f},  // twice as wide, half as high: a linear blend would give 1.25
      {{0, 960}, 0.5f, 1.0f},     // no screen yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    // The scale is the width ratio to the power 1 - match times the height ratio to the power
    // match. For 2160 x 960 at 0.5 the ratios are 2 and 0.5, whose product is 1, and so is its
    // root. A zero width has no usable logarithm and gives 1.
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-5f);
  }
}

// Expand keeps the whole reference on screen: the canvas grows along the longer side only.
TEST(Canvas, ExpandFitsTheReferenceInsideEveryScreenShape) {
  struct Case {
    Vector2 screen;
    Vector2 canvas;
  };
  // Expand uses the smaller of the two ratios. For 1080 x 1440 these are 1 and 0.75, so the canvas
  // is 1080 / 0.75 = 1440 wide and 1440 / 0.75 = 1920 high.
  const Case cases[] = {
      {{1080, 1920}, {1080, 1920}},
      {{540, 960}, {1080, 1920}},
      {{1080, 1440}, {1440, 1920}},  // 3:4: wider, as tall as the reference
      {{1080, 2340}, {1080, 2340}},  // 9:19.5: as wide, taller
      {{0, 960}, {0, 960}},          // no screen yet: scale 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    UiScene ui(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    ui.canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    EXPECT_NEAR(ui.canvas->size().x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(ui.canvas->size().y, c.canvas.y, 1e-2f);
  }
}

TEST(Canvas, ConvertsPixelsAndCanvasUnitsBothWaysAtTheScreensScale) {
  UiScene ui(1080, 2400);
  float scale = std::sqrt(1.25f);
  EXPECT_NEAR(ui.canvas->scaleFactor(), scale, 1e-5f);
  // With a scale of about 1.118 the canvas measures roughly 966 x 2147 units.
  EXPECT_NEAR(ui.canvas->size().x, 1080 / scale, 1e-2f);
  EXPECT_NEAR(ui.canvas->size().y, 2400 / scale, 1e-2f);
  Vector2 pixels{300, 2000};
  Vector2 units = ui.canvas->ScreenToCanvas(pixels);
  EXPECT_NEAR(units.y, 2000 / scale, 1e-3f);
  Vector2 back = ui.canvas->CanvasToScreen(units);
  EXPECT_NEAR(back.x, pixels.x, 1e-3f);
  EXPECT_NEAR(back.y, pixels.y, 1e-3f);
}

TEST(RectTransform, AnchorsPlaceAndStretchRectsAtTwoScreenSizes) {
  for (Vector2 screen : {Vector2{540, 960}, Vector2{1080, 2400}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    UiScene ui(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Vector2 canvasSize = ui.canvas->size();
    float scale = ui.canvas->scaleFactor();

    // A bar along the top edge, full width minus 20 units each side, 100 high.
    auto& bar = ui.scene.CreateObject("Bar", &ui.canvas->gameObject()).AddComponent<RectTransform>();
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    // The size delta is added to the span between the anchors. Across, they span the full width,
    // so -40 leaves 20 free at each side; upward they coincide, so 100 is the whole height. The
    // pivot at the top makes the bar hang down from the edge.
    bar.sizeDelta = {-40, 100};
    ExpectRect(bar.CanvasRect(), Rect::MinMax({20, canvasSize.y - 100}, {canvasSize.x - 20, canvasSize.y}));
    ExpectRect(bar.ScreenRect(), Rect::MinMax({20 * scale, screen.y - 100 * scale}, {screen.x - 20 * scale, screen.y}));

    // A centred 200 x 50 button inside it, moved 30 right.
    auto& icon = ui.scene.CreateObject("Icon", &bar.gameObject()).AddComponent<RectTransform>();
    icon.sizeDelta = {200, 50};
    icon.anchoredPosition = {30, 0};
    // The icon keeps its default anchors, which centre it in the bar: half the canvas width plus
    // the 30 moved, and 50 below the top edge, halfway down the bar.
    Vector2 mid{canvasSize.x * 0.5f + 30, canvasSize.y - 50};
    ExpectRect(icon.CanvasRect(), Rect::MinMax({mid.x - 100, mid.y - 25}, {mid.x + 100, mid.y + 25}));

    // Stretched inside the icon with no margins it is the icon.
    auto& fill = ui.scene.CreateObject("Fill", &icon.gameObject()).AddComponent<RectTransform>();
    fill.Stretch();
    ExpectRect(fill.CanvasRect(), icon.CanvasRect());
  }
}

TEST(RectTransform, LocalScaleScalesTheRectAndItsChildrenAboutThePivot) {
  UiScene ui;
  engine::GameObject& popup = ui.Box("Popup", {100, 100}, {400, 200});
  auto& popupRect = *popup.GetComponent<RectTransform>();
  popupRect.pivot = {0.5f, 0.5f};
  popupRect.anchoredPosition = {300, 200};  // pivot at the box's centre
  // Halving 400 x 200 about the centre (300, 200) leaves 200 x 100, from (200, 150) to (400, 250).
  popup.transform().localScale = {0.5f, 0.5f, 1};
  ExpectRect(popupRect.CanvasRect(), Rect::MinMax({200, 150}, {400, 250}));

  engine::GameObject& corner = ui.Box("Corner", popup, {0, 0}, {40, 20});
  // The child sits in the popup's lower-left corner and inherits its scale, so 40 x 20 becomes 20
  // x 10 starting at (200, 150).
  ExpectRect(corner.GetComponent<RectTransform>()->CanvasRect(), Rect::MinMax({200, 150}, {220, 160}));

  popup.transform().localScale = {0, 0, 1};  // tweened shut
  EXPECT_TRUE(corner.GetComponent<RectTransform>()->CanvasRect().IsEmpty());
}

TEST(RectTransform, ObjectsWithoutARectPassTheirParentsRectThrough) {
  UiScene ui;
  engine::GameObject& holder = ui.scene.CreateObject("Holder", &ui.canvas->gameObject());
  auto& inner = ui.scene.CreateObject("Inner", &holder).AddComponent<RectTransform>();
  inner.Stretch();
  // The holder has no rect of its own, so stretching inside it fills the whole canvas.
  ExpectRect(inner.CanvasRect(), Rect::MinMax({0, 0}, ui.canvas->size()));

  // Outside any canvas nothing is laid out.
  auto& stray = ui.scene.CreateObject("Stray").AddComponent<RectTransform>();
  EXPECT_FALSE(stray.placement().laidOut);
  EXPECT_EQ(stray.canvas(), nullptr);
}
