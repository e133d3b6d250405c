/*
 * Builds draw lists from small scenes and checks which graphics get in, in what order and with
 * what data. A build takes the canvases by rising sort order and lists a parent before its
 * children and earlier siblings before later ones, leaving out graphics that would not show. Rects
 * come out in screen pixels, with group alpha, masks and plain sprite colours already worked into
 * the items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::UiDrawItem;
using engine::UiDrawList;

namespace {

std::vector<std::string> Names(const UiDrawList& list) {
  std::vector<std::string> names;
  for (const UiDrawItem& item : list.items()) names.push_back(item.graphic->gameObject().name());
  return names;
}

}  // namespace

TEST(UiDrawList, ListsGraphicsBackToFrontAcrossCanvases) {
  UiScene ui;
  engine::Canvas& top = ui.AddCanvas("Top", 3);
  engine::Canvas& middle = ui.AddCanvas("Middle", 1);
  ui.Box("Popup", top.gameObject(), {0, 0}, {10, 10}).AddComponent<engine::Image>();
  GameObject& panel = ui.Box("Panel", {0, 0}, {10, 10});
  panel.AddComponent<engine::Image>();
  ui.Box("PanelLabel", panel, {0, 0}, {10, 10}).AddComponent<engine::Text>();
  ui.Box("Hidden", panel, {0, 0}, {10, 10}).AddComponent<engine::Image>().gameObject().SetActive(false);
  ui.Box("Hud", middle.gameObject(), {0, 0}, {10, 10}).AddComponent<engine::Image>();
  ui.Box("AfterPanel", {0, 0}, {10, 10}).AddComponent<engine::Image>();
  // Unlike the objects Box makes, this one has no RectTransform, so its image has no place on the
  // canvas and is left out.
  ui.scene.CreateObject("NotLaidOut", &panel).AddComponent<engine::Image>();

  UiDrawList list;
  list.Build(ui.scene);
  // Canvas orders 0, 1 and 3 decide first, although Top was made before Middle; Hidden is missing
  // because it is inactive.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Panel", "PanelLabel", "AfterPanel", "Hud", "Popup"}));
  const UiDrawItem& label = list.items()[1];
  EXPECT_EQ(label.text, label.graphic);
  EXPECT_EQ(label.image, nullptr);
  EXPECT_EQ(list.items()[4].sortOrder, 3);

  list.Build(ui.scene);  // rebuilding starts over
  EXPECT_EQ(list.items().size(), 5u);
}

TEST(UiDrawList, GivesScreenRectsColoursGroupAlphaAndClips) {
  UiScene ui(540, 960);
  GameObject& dimmer = ui.Box("Dimmer", {0, 0}, {400, 400});
  dimmer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  dimmer.AddComponent<engine::RectMask>();
  GameObject& inner = ui.Box("Inner", dimmer, {0, 0}, {400, 400});
  inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  auto& coin = ui.Box("Coin", inner, {300, 100}, {200, 100}).AddComponent<engine::Image>();
  coin.color = {1, 0.5f, 0, 0.8f};
  ui.Box("Faded", inner, {0, 0}, {10, 10}).AddComponent<engine::Image>().color.a = 0;
  // Starts at x = 500 while the mask ends at 400, so it is dropped whole.
  ui.Box("OutOfView", inner, {500, 0}, {10, 10}).AddComponent<engine::Image>();
  auto& text = ui.Box("Score", {0, 0}, {10, 10}).AddComponent<engine::Text>();
  text.fontSize = 60;

  UiDrawList list;
  list.Build(ui.scene);
  ASSERT_EQ(Names(list), (std::vector<std::string>{"Coin", "Score"}));
  const UiDrawItem& item = list.items()[0];
  // The 540-pixel screen halves the canvas units: 300, 100, 200, 100 become 150, 50, 100, 50.
  EXPECT_EQ(item.screenRect, (Rect{150, 50, 100, 50}));
  // Nested groups multiply: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_EQ(item.color, (Color{1, 0.5f, 0, 0.2f}));
  EXPECT_TRUE(item.clipped);
  // The clip is the mask's rect in pixels; the coin's own rect stays uncut and reaches x = 250,
  // past the 200 here.
  EXPECT_EQ(item.clipRect, (Rect{0, 0, 200, 200}));
  EXPECT_FLOAT_EQ(list.items()[1].pixelScale * text.fontSize, 30);
}

TEST(UiDrawList, PlainColourSpritesTintTheQuadAndTexturedOnesAreHandedOver) {
  UiScene ui;
  auto& flat = ui.Box("Flat", {0, 0}, {10, 10}).AddComponent<engine::Image>();
  flat.color = {1, 1, 1, 0.5f};
  flat.SetSprite(engine::Sprite::FromColor("Red", {1, 0, 0, 1}));
  auto picture = engine::Sprite::FromTexture("Pic", std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32));
  ui.Box("Picture", {0, 0}, {10, 10}).AddComponent<engine::Image>().SetSprite(picture);
  UiDrawList list;
  list.Build(ui.scene);
  ASSERT_EQ(list.items().size(), 2u);
  // A plain colour needs no texture, so the sprite is null and its red is multiplied into the
  // image's half-clear white.
  EXPECT_EQ(list.items()[0].sprite, nullptr);
  EXPECT_EQ(list.items()[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list.items()[1].sprite, picture.get());
}
