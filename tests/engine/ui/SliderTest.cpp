/*
 * Follows a slider's value from its setters out to the listeners and to the fill and handle it
 * drives. A given value is clamped to the range and rounded if whole numbers are on; if that
 * changes the stored value, the listener hears it and the rects move. SliderScene records the
 * notifications in heard, so the tests can check silence as well as values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiScene.h"
#include "engine/ui/Slider.h"

using engine::Slider;
using engine::Vector2;

namespace {

struct SliderScene : UiScene {
  SliderScene() {
    engine::GameObject& bar = Box("Bar", {0, 0}, {1000, 40});
    slider = &bar.AddComponent<Slider>();
    // The listener holds this, so a SliderScene must stay at the address where it was built.
    slider->AddListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> heard;
};

}  // namespace

TEST(Slider, ClampsToItsRangeAndNotifiesOncePerChange) {
  SliderScene s;
  Slider& slider = *s.slider;
  slider.SetMaxValue(10);
  slider.SetValue(4);
  slider.SetValue(4);
  slider.SetValue(25);
  slider.SetValue(12);  // still clamped to 10: no change
  slider.SetValue(-3);
  slider.SetValue(std::nanf(""));
  slider.SetValueWithoutNotify(6);
  // 4 is heard once, 25 arrives as 10, 12 is 10 again and -3 arrives as 0; NaN adds no
  // notification and the 6 is set silently.
  EXPECT_EQ(s.heard, (std::vector<float>{4, 10, 0}));
  EXPECT_FLOAT_EQ(slider.value(), 6);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.6f);

  slider.SetMaxValue(5);  // the value follows the shrinking range, and says so
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_EQ(s.heard.back(), 5);
}

TEST(Slider, WholeNumbersRoundAndAnEmptyRangeReadsAsZero) {
  SliderScene s;
  Slider& slider = *s.slider;
  slider.SetMaxValue(4);
  slider.SetWholeNumbers(true);
  slider.SetNormalizedValue(0.6f);  // 2.4
  EXPECT_FLOAT_EQ(slider.value(), 2);
  slider.SetValue(2.4f);
  EXPECT_EQ(s.heard, (std::vector<float>{2}));

  // Minimum and maximum are now both 4, so the value is pushed up to 4, and a plain (value - min)
  // / (max - min) would be 0 / 0.
  slider.SetMinValue(4);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

TEST(Slider, MovesTheFillAndHandleAnchorsAlongItsDirection) {
  struct Case {
    Slider::Direction direction;
    float fillMin, fillMax, handle;
    bool alongX;
  };
  // Reversed directions measure from the far end: 0.3 puts the handle at 1 - 0.3 = 0.7 and the
  // fill from there to 1.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, 0, 0.3f, 0.3f, true},
      {Slider::Direction::RightToLeft, 0.7f, 1, 0.7f, true},
      {Slider::Direction::BottomToTop, 0, 0.3f, 0.3f, false},
      {Slider::Direction::TopToBottom, 0.7f, 1, 0.7f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    SliderScene s;
    auto& fill = s.Box("Fill", s.slider->gameObject(), {0, 0}, {0, 0});
    auto& handle = s.Box("Handle", s.slider->gameObject(), {0, 0}, {20, 20});
    auto* fillRect = fill.GetComponent<engine::RectTransform>();
    // Box leaves both anchors at 0; spreading them to 0 and 1 makes a stray write to the other
    // axis show.
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {1, 1};
    s.slider->fillRect = fillRect;
    s.slider->handleRect = handle.GetComponent<engine::RectTransform>();
    s.slider->direction = c.direction;
    s.slider->SetValue(0.3f);
    auto along = [&](Vector2 v) { return c.alongX ? v.x : v.y; };
    auto across = [&](Vector2 v) { return c.alongX ? v.y : v.x; };
    EXPECT_NEAR(along(fillRect->anchorMin), c.fillMin, 1e-6f);
    EXPECT_NEAR(along(fillRect->anchorMax), c.fillMax, 1e-6f);
    EXPECT_EQ(across(fillRect->anchorMin), 0) << "the other axis is left alone";
    EXPECT_EQ(across(fillRect->anchorMax), 1);
    EXPECT_NEAR(along(s.slider->handleRect->anchorMin), c.handle, 1e-6f);
    EXPECT_NEAR(along(s.slider->handleRect->anchorMax), c.handle, 1e-6f);
  }
}

TEST(Slider, AFilledImageAsFillGetsTheAmountInsteadOfAnchors) {
  SliderScene s;
  auto& fill = s.Box("Fill", s.slider->gameObject(), {0, 0}, {0, 0});
  auto& image = fill.AddComponent<engine::Image>();
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  s.slider->fillRect = fill.GetComponent<engine::RectTransform>();
  s.slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f);
  // Box started this anchor at 0, so the slider itself opened the rect to full width; the image's
  // amount does the shortening.
  EXPECT_EQ(s.slider->fillRect->anchorMax.x, 1);
}
