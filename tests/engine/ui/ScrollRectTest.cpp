/*
 * Drives a horizontal scroll view by normalized position and by a simulated finger, and reads back
 * the content's anchored x. Zero is the left edge and travel runs negative, so both routes must
 * stay within -1200 to 0. Listeners hear the normalized position, which is that x divided by
 * -1200.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/ScrollRect.h"

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

namespace {

// A 400-wide viewport over 1600-wide content of pages: 1200 units of travel.
struct GridScene : UiScene {
  explicit GridScene(int width = 1080, int height = 1920) : UiScene(width, height) {
    engine::GameObject& view = Box("SliderCustomize", {100, 100}, {400, 300});
    // Touches land on graphics, so the viewport needs an image for a press to find it.
    view.AddComponent<engine::Image>();
    scroll = &view.AddComponent<ScrollRect>();
    scroll->vertical = false;
    content = Box("Pages", view, {0, 0}, {1600, 300}).GetComponent<RectTransform>();
    scroll->content = content;
    EventSystem();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

}  // namespace

TEST(ScrollRect, NormalizedPositionPutsTheContentAlongItsTravel) {
  GridScene grid;
  EXPECT_EQ(grid.scroll->normalizedPosition(), (Vector2{0, 0}));
  grid.scroll->SetHorizontalNormalizedPosition(0.5f);
  // Half of the 1200 travel, to the left; the 3 below is cut to 1 and gives the full -1200.
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.x, -600);
  EXPECT_FLOAT_EQ(grid.scroll->normalizedPosition().x, 0.5f);
  grid.scroll->SetHorizontalNormalizedPosition(3);
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.x, -1200);
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.y, 0) << "content that fits does not move";
}

TEST(ScrollRect, ADragMovesTheContentWithTheFingerAndStopsAtTheEdges) {
  GridScene grid(540, 960);  // half scale: one pixel is two canvas units
  std::vector<float> heard;
  grid.scroll->AddListener([&](Vector2 p) { heard.push_back(p.x); });
  grid.Press({200, 100});
  grid.Move({100, 120});
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.x, -200);
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.y, 0) << "vertical scrolling is off";
  grid.Move({300, 100});  // past the left edge: held there
  EXPECT_FLOAT_EQ(grid.content->anchoredPosition.x, 0);
  grid.Release({300, 100});
  // The press and the release at an unchanged position add nothing; the two moves give 200 / 1200
  // and, held at the edge, 0.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[0], 200.0f / 1200, 1e-5f);
  EXPECT_FLOAT_EQ(heard[1], 0);
}
