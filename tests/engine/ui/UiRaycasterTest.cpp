/*
 * Asks the raycaster directly, without frames or an event system, what lies under a screen point.
 * The answer is the topmost graphic that can take a touch: higher canvas sort order wins, then
 * later siblings and children over what comes before them. A graphic that is ruled out lets the
 * ray go on to the one below, and a point with nothing under it gives a hit that tests false.
 * ClickTarget is a second step, from the hit object up to its button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

using engine::Button;
using engine::GameObject;
using engine::UiRaycaster;
using engine::Vector2;

TEST(UiRaycaster, TheLaterOfOverlappingSiblingsIsOnTopAndChildrenCountForTheirButton) {
  UiScene ui;
  Button& back = ui.ButtonBox("Back", ui.canvas->gameObject(), {100, 100}, {400, 400}, nullptr);
  Button& front = ui.ButtonBox("Front", ui.canvas->gameObject(), {300, 300}, {400, 400}, nullptr);
  // Box places it relative to Front, so it covers 650 to 750 while Front ends at 700; 720 is on
  // the label alone.
  GameObject& label = ui.Box("Label", front.gameObject(), {350, 350}, {100, 100});  // pokes out of its button
  label.AddComponent<engine::Text>();

  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {350, 350}).object, &front.gameObject());
  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {150, 150}).object, &back.gameObject());
  engine::UiHit onLabel = UiRaycaster::Raycast(ui.scene, {720, 720});
  EXPECT_EQ(onLabel.object, &label);
  EXPECT_EQ(UiRaycaster::ClickTarget(onLabel), &front);
  EXPECT_FALSE(UiRaycaster::Raycast(ui.scene, {900, 50}));
}

TEST(UiRaycaster, OnlyLiveRaycastTargetsTakeTouches) {
  struct Case {
    const char* name;
    std::function<void(Button& front, GameObject& panel)> prepare;
    bool frontHit;
  };
  // After the first, each case changes one thing about Front or a parent. The false ones let the
  // touch fall through to Back, except the disabled canvas, which takes Back with it. A
  // transparent image or a disabled Button still catches the touch.
  const Case cases[] = {
      {"ready", [](Button&, GameObject&) {}, true},
      {"inactive", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }, false},
      {"parent inactive", [](Button&, GameObject& panel) { panel.SetActive(false); }, false},
      {"graphic disabled", [](Button& b, GameObject&) { b.gameObject().GetComponent<engine::Image>()->SetEnabled(false); }, false},
      {"not a raycast target", [](Button& b, GameObject&) { b.gameObject().GetComponent<engine::Image>()->raycastTarget = false; }, false},
      {"not interactable", [](Button& b, GameObject&) { b.interactable = false; }, false},
      {"group not interactable", [](Button&, GameObject& panel) { panel.AddComponent<engine::CanvasGroup>().interactable = false; }, false},
      {"group lets touches through", [](Button&, GameObject& panel) { panel.AddComponent<engine::CanvasGroup>().blocksRaycasts = false; }, false},
      {"transparent", [](Button& b, GameObject&) { b.gameObject().GetComponent<engine::Image>()->color.a = 0; }, true},
      {"button component disabled: a plain picture", [](Button& b, GameObject&) { b.SetEnabled(false); }, true},
      {"canvas disabled", [](Button&, GameObject& panel) { panel.parent()->GetComponent<engine::Canvas>()->SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    Button& back = ui.ButtonBox("Back", ui.canvas->gameObject(), {0, 0}, {500, 500}, nullptr);
    // Full-screen but without a graphic, so it catches no touch itself; it gives the parent and
    // group cases something to change.
    GameObject& panel = ui.Box("Panel", {0, 0}, {1080, 1920});
    Button& front = ui.ButtonBox("Front", panel, {100, 100}, {200, 200}, nullptr);
    c.prepare(front, panel);
    engine::UiHit hit = UiRaycaster::Raycast(ui.scene, {150, 150});
    if (c.frontHit) {
      EXPECT_EQ(hit.object, &front.gameObject());
    } else if (c.name == std::string("canvas disabled")) {
      // Back hangs on the same canvas, so disabling that leaves nothing to hit.
      EXPECT_FALSE(hit);
    } else {
      EXPECT_EQ(hit.object, &back.gameObject());
    }
  }
}

TEST(UiRaycaster, HigherSortOrderCanvasesAreOnTopWhateverTheirSceneOrder) {
  UiScene ui;
  engine::Canvas& popups = ui.AddCanvas("Popups", 5);
  engine::Canvas& hud = ui.AddCanvas("Hud", 1);  // later in the scene, lower order
  Button& onPopup = ui.ButtonBox("OnPopup", popups.gameObject(), {0, 0}, {300, 300}, nullptr);
  ui.ButtonBox("OnHud", hud.gameObject(), {0, 0}, {300, 300}, nullptr);
  ui.ButtonBox("OnBase", ui.canvas->gameObject(), {0, 0}, {300, 300}, nullptr);
  // Order 5 beats 1 and 0; with Popups inactive, Hud's 1 beats the base canvas, although OnBase
  // was made last.
  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {10, 10}).object, &onPopup.gameObject());
  popups.gameObject().SetActive(false);
  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {10, 10}).object->name(), "OnHud");
}

TEST(UiRaycaster, AMaskCutsOffTouchesOutsideItsRect) {
  UiScene ui;
  GameObject& viewport = ui.Box("Viewport", {0, 0}, {200, 200});
  viewport.AddComponent<engine::RectMask>();
  Button& cell = ui.ButtonBox("Cell", viewport, {100, 0}, {300, 100}, nullptr);
  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {150, 50}).object, &cell.gameObject());
  // Inside the cell, which runs from 100 to 400, but past the mask's edge at 200.
  EXPECT_FALSE(UiRaycaster::Raycast(ui.scene, {350, 50}));
}

TEST(UiRaycaster, HitsUseTheCanvasScaleOnSmallScreens) {
  UiScene ui(540, 960);
  Button& button = ui.ButtonBox("Button", ui.canvas->gameObject(), {200, 200}, {100, 100}, nullptr);
  // At half scale the button covers 100 to 150 pixels.
  EXPECT_EQ(UiRaycaster::Raycast(ui.scene, {125, 125}).object, &button.gameObject());
  EXPECT_FALSE(UiRaycaster::Raycast(ui.scene, {250, 250}));  // where it would be unscaled
}
