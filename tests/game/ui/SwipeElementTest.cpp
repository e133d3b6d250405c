#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiScene.h"
#include "ui/SwipeElement.h"

namespace {

struct SwipeCase {
  float startX;
  float endX;
  bool enabled;
  std::vector<bool> expected;
};

class SwipeElementCases : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeElementCases, ComparesOnlyTheHorizontalEnds) {
  const SwipeCase& c = GetParam();
  UiScene ui;
  auto& swipe = ui.Box("Swipe", {0, 0}, {100, 100}).AddComponent<SwipeElement>();
  swipe.isEnabled = c.enabled;
  std::vector<bool> heard;
  swipe.Swiped.Subscribe([&](bool next) { heard.push_back(next); });
  swipe.OnBeginDrag({{c.startX, 500}, {c.startX, 500}, {}});
  swipe.OnEndDrag({{c.startX, 500}, {c.endX, 900}, {}});
  EXPECT_EQ(heard, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeElementCases,
    ::testing::Values(SwipeCase{500, 499.5f, true, {true}},   // left by half a pixel: next
                      SwipeCase{500, 800, true, {false}},     // right: previous
                      SwipeCase{500, 500, true, {}},          // back where it began (only y moved)
                      SwipeCase{500, 100, false, {}}));       // switched off in the scene

// Through the event system: the drag begins only past the threshold, yet it is measured from the
// press, so a finger that wanders off and comes back browses nothing.
TEST(SwipeElement, MeasuresFromThePressNotFromWhereTheDragWasNoticed) {
  UiScene ui;
  ui.EventSystem().dragThreshold = 20;
  auto& area = ui.Box("Swipe", {0, 0}, {1080, 1920});
  area.AddComponent<engine::Image>().color.a = 0;
  auto& swipe = area.AddComponent<SwipeElement>();
  std::vector<bool> heard;
  swipe.Swiped.Subscribe([&](bool next) { heard.push_back(next); });

  ui.Press({500, 900});
  ui.Move({560, 900});
  ui.Move({500, 900});
  ui.Release({500, 900});
  EXPECT_TRUE(heard.empty());

  ui.Press({500, 900});
  ui.Move({300, 900});
  ui.Release({300, 900});
  EXPECT_EQ(heard, std::vector<bool>{true});
}

}  // namespace
