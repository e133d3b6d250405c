/*
 * Offers a 256 by 256 page more boxes than it can hold and checks that those accepted lie inside
 * it and apart. It then checks that impossible sizes are refused and that Clear frees the whole
 * page.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/ShelfPacker.h"

namespace {

struct Box {
  int x, y, width, height;
};

// The comparisons are strict, so boxes sharing just an edge, such as x 0 to 68 and x 68 to 104, do
// not overlap.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST(ShelfPacker, PlacesBoxesApartOnThePageUntilItIsFull) {
  frontend::ShelfPacker packer(256);
  std::vector<Box> placed;
  // Mixed heights, so boxes go on shelves both taller and as tall as they are.
  const int sizes[][2] = {{68, 68}, {36, 20}, {100, 40}, {68, 30}, {20, 68}, {130, 90}, {40, 40}, {90, 12}};
  for (int round = 0; round < 8; ++round) {
    for (const auto& size : sizes) {
      const auto spot = packer.Place(size[0], size[1]);
      // Refusals are expected: the eight rounds offer 216992 texels of area to a page of 65536.
      if (!spot) continue;
      placed.push_back({spot->x, spot->y, size[0], size[1]});
    }
  }
  ASSERT_GT(placed.size(), 12u);
  int area = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Box& box = placed[i];
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 256 && box.y + box.height <= 256) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(box, placed[j])) << i << " and " << j;
    area += box.width * box.height;
  }
  EXPECT_GT(area, 256 * 256 / 2) << "the page is used, not just its first rows";
  EXPECT_FALSE(packer.Place(200, 200)) << "full";
  EXPECT_FALSE(packer.Place(257, 1)) << "wider than the page";
  EXPECT_FALSE(packer.Place(0, 10));
  packer.Clear();
  const auto again = packer.Place(256, 256);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->x, 0);
  EXPECT_EQ(again->y, 0);
}
