/*
 * Checks that a swipe is judged by the horizontal distance between press and release. The table
 * calls the drag handlers directly with exact points, while the last test sends presses and moves
 * through the event system, where a threshold decides when a drag begins. In both, a subscriber
 * collects what Swiped reports: true for next, false for previous.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/UiScene.h"
#include "ui/SwipeElement.h"

namespace {

struct SwipeCase {
  const char* name;
  float startX;
  float endX;
  bool enabled;
  // What the subscriber should hear, in order; empty means that no swipe is reported.
  std::vector<bool> expected;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeElementCases : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeElementCases, ComparesOnlyTheHorizontalEnds) {
  const SwipeCase& c = GetParam();
  UiScene ui;
  auto& swipe = ui.Box("Swipe", {0, 0}, {100, 100}).AddComponent<SwipeElement>();
  swipe.isEnabled = c.enabled;
  std::vector<bool> heard;
  swipe.Swiped.Subscribe([&](bool next) { heard.push_back(next); });
  swipe.OnBeginDrag({{c.startX, 500}, {c.startX, 500}, {}});
  // The first point stays at the press and the second is where the finger ended. The height
  // changes by 400 in all cases, so a handler that looked at it would fail them.
  swipe.OnEndDrag({{c.startX, 500}, {c.endX, 900}, {}});
  EXPECT_EQ(heard, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeElementCases,
    ::testing::Values(SwipeCase{"LeftByHalfAPixelIsNext", 500, 499.5f, true, {true}},
                      SwipeCase{"RightIsPrevious", 500, 800, true, {false}},
                      SwipeCase{"BackWhereItBeganIsNothing", 500, 500, true, {}},  // only y moved
                      SwipeCase{"SwitchedOffInTheScene", 500, 100, false, {}}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// Through the event system: the drag begins only past the threshold, yet it is measured from the
// press, so a finger that wanders off and comes back browses nothing.
TEST(SwipeElement, MeasuresFromThePressNotFromWhereTheDragWasNoticed) {
  UiScene ui;
  ui.EventSystem().dragThreshold = 20;
  auto& area = ui.Box("Swipe", {0, 0}, {1080, 1920});
  // Alpha zero keeps the area unseen, yet it must still receive the presses below.
  area.AddComponent<engine::Image>().color.a = 0;
  auto& swipe = area.AddComponent<SwipeElement>();
  std::vector<bool> heard;
  swipe.Swiped.Subscribe([&](bool next) { heard.push_back(next); });

  ui.Press({500, 900});
  // Moving 60 passes the threshold of 20, so a drag begins at 560. Measured from there, the return
  // to 500 would wrongly count as a swipe to the left.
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
