#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LocationFixture.h"
#include "assets/LocationPictures.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

using assettest::Shipped;

// The pictures are painted when first shown, long after the locations they were drawn from were
// handed over: they must come out as they would have been painted at once.
TEST(LocationPictures, APicturePaintedWhenFirstShownIsTheOneItWouldHaveBeenAtOnce) {
  const std::vector<Location>& locations = Shipped().Locations;
  ASSERT_GE(locations.size(), 2u);
  const std::string paths[] = {LocationPictures::LocationImagePath(locations.front()),
                               LocationPictures::LocationImagePath(locations.back()),
                               std::string(LocationPictures::kHelmet), std::string(LocationPictures::kSlider),
                               std::string(LocationPictures::kPadlock)};
  engine::Resources atOnce;
  LocationPictures::Register(atOnce, locations);
  for (const std::string& path : paths) (void)atOnce.FindSprite(path)->texture->bytes();

  engine::Resources later;
  {
    const std::vector<Location> handedOver = locations;
    LocationPictures::Register(later, handedOver);
  }
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::vector<std::uint8_t>& bytes = later.FindSprite(path)->texture->bytes();
    EXPECT_EQ(bytes, atOnce.FindSprite(path)->texture->bytes());
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; })) << "painted";
  }
}
