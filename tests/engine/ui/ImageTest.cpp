/*
 * Checks an image's fill amount, its sprite lookup by resource path and its aspect-fitted draw
 * rect. The tests set the image up through setters and public fields, then read the result
 * straight back with no frame stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiScene.h"
#include "engine/ui/Sprite.h"

using engine::Image;
using engine::Rect;
using engine::Sprite;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  UiScene ui;
  Image& ring = ui.Box("BuffCircleBar", {0, 0}, {100, 100}).AddComponent<Image>();
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  // NaN compares false with every number, so a clamp made of plain comparisons can let it through;
  // here it must end as 0, and infinity as 1.
  const struct {
    float given, kept;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {std::nanf(""), 0}, {std::numeric_limits<float>::infinity(), 1}};
  for (const auto& c : cases) {
    ring.SetFillAmount(c.given);
    EXPECT_EQ(ring.fillAmount(), c.kept) << c.given;
  }
}

TEST(Image, TakesSpritesFromTheResourcesByPath) {
  UiScene ui;
  auto icon = Sprite::FromTexture("Icon", std::make_shared<engine::Texture2D>(64, 32, engine::TextureFormat::RGBA32));
  ui.scene.resources().AddSprite("LocationsIcons/Sea", icon);
  Image& image = ui.Box("Icon", {0, 0}, {100, 100}).AddComponent<Image>();
  EXPECT_TRUE(image.SetSprite("LocationsIcons/Sea"));
  EXPECT_EQ(image.sprite(), icon.get());
  EXPECT_EQ(image.sprite()->rect, (Rect{0, 0, 64, 32}));
  // A failed lookup drops the old sprite but remembers the path asked for.
  EXPECT_FALSE(image.SetSprite("LocationsIcons/Missing"));
  EXPECT_EQ(image.sprite(), nullptr);
  EXPECT_EQ(image.spritePath(), "LocationsIcons/Missing");
}

TEST(Image, PreserveAspectFitsTheSpritesShapeCentredInTheRect) {
  UiScene ui;
  Image& image = ui.Box("Icon", {0, 0}, {100, 100}).AddComponent<Image>();
  Rect box{0, 0, 200, 100};
  EXPECT_EQ(image.DrawRect(box), box) << "no sprite: nothing to keep";
  image.SetSprite(Sprite::FromColor("Tall", engine::Color::White(), {1, 2}));
  EXPECT_EQ(image.DrawRect(box), box) << "off by default";
  image.preserveAspect = true;
  // The 1 x 2 sprite grows 50 times before its height fills 100, giving 50 x 100, and (200 - 50) /
  // 2 leaves 75 on the left.
  EXPECT_EQ(image.DrawRect(box), (Rect{75, 0, 50, 100}));
}
