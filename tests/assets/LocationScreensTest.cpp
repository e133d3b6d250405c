/*
 * Drives the main canvas through button clicks, swipes and game events, then checks what the
 * location menu, the new-location popup and the win screen show. A test usually writes saved
 * progress first, then opens the menu or plays out a win, and finally reads the widgets together
 * with the recorded `emitted` list. That list keeps growing until it is cleared, so tests clear it
 * right before an action whose events they count. Sequences with delays advance by stepping the
 * scene, which the fixture's helpers do in fixed frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "assets/InterfaceLayout.h"
#include "assets/LocationPictures.h"
#include "core/messages/AD_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/AchievementManager.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"
#include "ui/MainMenuView.h"
#include "ui/NewAchivementParticleSelector.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

namespace {

constexpr float kFrame = 1.0f / 30;
// These numbers serve both as indices into the player's LocationProgress and as the LocationId
// carried by messages, so the two must agree with the order of locations in the configuration.
constexpr int kBase = 0;
constexpr int kNeon = 1;
constexpr int kGlow = 2;

}  // namespace

// The main canvas from the scene layout over the shipped configuration (Base, then Neon at level
// 10 of Base, then Glow at level 12 of Neon), past the tutorial, in the main menu, with the
// achievement manager that sorts the locations.
class LocationScreensTest : public ProgressionTest {
 protected:
  // The base fixture comes first because the player data and the scene are used right after it.
  // The two game events are emitted once the interface exists, and `emitted` is cleared last so
  // that a test starts without the events of the setup.
  void SetUp() override {
    ProgressionTest::SetUp();
    // Stages are indexed from zero, so a stage equal to their number lies one past the last and
    // means the tutorial is over.
    player().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    Create<ADManager>().SetProvider(LocalAdvertisingProvider::Create("none"));
    ui = &AddInterface(scene);
    Create<AchievementManager>();
    scene.Step(0);
    GEMP::Emit(EventType::Game::Load);
    GEMP::Emit(EventType::Game::LoadingFinish);
    emitted.clear();
  }

  // The interface goes before the base teardown, while the scene it lives in is still there to
  // destroy it.
  void TearDown() override {
    scene.Destroy(&ui->gameObject());
    ProgressionTest::TearDown();
  }

  // Rounds up to whole frames: 0.05 seconds takes two steps, at t = 0 and t = 1/30, and zero
  // seconds takes none.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  // Progress counts from zero while the screens count from one, so 2 here is shown as level 3. The
  // value is written straight into the player data without an event, so set it before the click or
  // event that makes a screen read it.
  static void SetProgress(int location, int progress) {
    player().LocationProgress[static_cast<std::size_t>(location)].Progress = progress;
  }

  void OpenMenu() { ui->Global.MainMenuView->LocationButton->Click(); }

  std::string Browsed() const { return ui->Locations.LocationName->text; }
  // Goes by the whole parent chain, so a widget that is itself active under a hidden parent counts
  // as not shown. A null pointer counts as not shown too.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool Shown(const engine::Component* widget) { return widget && Shown(&widget->gameObject()); }
  // Asks about the button's parent object, so the button's own active flag plays no part in the
  // answer.
  bool SelectShown() const { return Shown(ui->Locations.SelectLocationButton->gameObject().parent()); }

  // Runs through the whole list without stopping, so the latest selection wins. The result is -1
  // when none was recorded since the list was last cleared.
  int PreviewedLocation() const {
    int id = -1;
    for (const auto& e : emitted) {
      if (e.event == "Level.SelectLevelPreview") id = e.payload.Record<SelectLevelPreview_Message>()->LocationId;
    }
    return id;
  }

  int Count(std::string_view event) const {
    return static_cast<int>(std::count_if(emitted.begin(), emitted.end(), [&](const Emitted& e) { return e.event == event; }));
  }

  // A win whose end-of-win sequence runs through, popups included.
  void WinAndFinish() {
    GEMP::Emit(EventType::Game::PlayerWin);
    // The extra tenth of a second steps past the delay rather than just up to it; the 20 seconds
    // after it, about 600 frames, leave room for the rest. A new-location popup is still open
    // afterwards, since it waits for a click.
    Frames(UserInterfaceManager::kEndOfLevelDelay + 0.1f);
    Frames(20);
  }

  bool WinButtonsShown() const { return Shown(ui->Win.WithADState) || Shown(ui->Win.WithoutADState); }

  // Points at an object that belongs to the scene; valid from SetUp until TearDown destroys it.
  UserInterfaceManager* ui = nullptr;
};

TEST_F(LocationScreensTest, OpeningShowsTheCurrentLocationOverItsPreview) {
  SetProgress(kBase, 2);
  OpenMenu();
  EXPECT_EQ(Names("Analytics.LocationClick").size(), 1u);
  const std::vector<std::string> order = {"Analytics.LocationClick", "Camera.ShowLevelPreview", "Level.ShowLevelPreview",
                                          "Level.SelectLevelPreview"};
  std::vector<std::string> seen;
  // Keeps just the four events of interest, so others may come in between, but a repeated, missing
  // or reordered one fails the comparison.
  for (const auto& e : emitted) {
    if (std::find(order.begin(), order.end(), e.event) != order.end()) seen.push_back(e.event);
  }
  EXPECT_EQ(seen, order);
  EXPECT_TRUE(Shown(ui->Locations.LocationMenuObject));
  EXPECT_FALSE(Shown(ui->Global.MainMenuView));
  // The menu makes the background fully transparent while the preview is on; closing it brings the
  // alpha back to 0.3, checked at the end.
  EXPECT_FLOAT_EQ(ui->Global.BackgroundImage->color.a, 0);
  EXPECT_EQ(Browsed(), "Base");
  EXPECT_EQ(PreviewedLocation(), kBase);
  EXPECT_EQ(ui->Locations.LocationCurrentLevel->text, "Current level: 3");
  EXPECT_TRUE(Shown(ui->Locations.LocationCurrentLevel));
  EXPECT_FALSE(Shown(ui->Locations.LocationAchievementProgress));
  EXPECT_FALSE(Shown(ui->Locations.LocationLocked));
  EXPECT_TRUE(Shown(ui->Locations.SelectedObject));
  EXPECT_FALSE(SelectShown());
  ASSERT_NE(ui->Locations.LocationImage->sprite(), nullptr);
  EXPECT_EQ(ui->Locations.LocationImage->sprite()->name, "Location/Base/location_image");

  emitted.clear();
  ui->Locations.OKLocationButton->Click();
  EXPECT_FALSE(Shown(ui->Locations.LocationMenuObject));
  EXPECT_TRUE(Shown(ui->Global.MainMenuView));
  EXPECT_EQ(Count("Level.HideLevelPreview"), 1);
  EXPECT_FLOAT_EQ(ui->Global.BackgroundImage->color.a, 0.3f);
}

// Progress saved at the int limit: a win and the screens around it show the limit, never a
// number wrapped round below zero.
TEST_F(LocationScreensTest, ProgressAtTheLimitIsShownAsItIs) {
  SetProgress(kBase, std::numeric_limits<int>::max());
  // The setup already emitted a load with the old progress; a second one makes the level texts
  // pick up the new value. The next level would be one past the limit, so both texts show the same
  // number.
  GEMP::Emit(EventType::Game::Load);
  EXPECT_EQ(ui->Hud.CurrentLocationLevelText->text, "2147483647");
  EXPECT_EQ(ui->Hud.NextLocationLevelText->text, "2147483647");
  WinAndFinish();
  OpenMenu();
  ASSERT_EQ(Browsed(), "Neon");  // opened by this very win
  ui->Locations.PrevLocationButton->Click();
  ASSERT_EQ(Browsed(), "Base");
  EXPECT_EQ(ui->Locations.LocationCurrentLevel->text, "Current level: 2147483647");
}

TEST_F(LocationScreensTest, BrowsingWrapsBothWaysWithButtonsAndSwipes) {
  OpenMenu();
  SwipeElement& swipe = *ui->Locations.SwipeLocationElement;
  // Both points share one height, so the movement is purely horizontal; the sign of toX - fromX
  // gives the direction.
  const auto drag = [&swipe](float fromX, float toX) {
    swipe.OnBeginDrag({{fromX, 900}, {fromX, 900}, {}});
    swipe.OnEndDrag({{fromX, 900}, {toX, 900}, {}});
  };
  struct Step {
    std::function<void()> browse;
    const char* expected;
    int previewed;
  };
  const Step steps[] = {
      {[&] { ui->Locations.PrevLocationButton->Click(); }, "Glow", kGlow},  // back from the first to the last
      {[&] { ui->Locations.NextLocationButton->Click(); }, "Base", kBase},  // past the last to the first
      {[&] { drag(800, 200); }, "Neon", kNeon},                   // finger to the left: next
      {[&] { drag(200, 800); }, "Base", kBase},
      {[&] { drag(200, 800); }, "Glow", kGlow},                   // swipes wrap too
      {[&] { drag(800, 200); }, "Base", kBase},
  };
  // The steps build on each other: starting from Base, the path is Glow, Base, Neon, Base, Glow,
  // Base. Reordering the table changes what each step should expect.
  for (const Step& step : steps) {
    step.browse();
    EXPECT_EQ(Browsed(), step.expected);
    EXPECT_EQ(PreviewedLocation(), step.previewed) << step.expected;
  }
  emitted.clear();
  drag(500, 500);
  EXPECT_EQ(Browsed(), "Base");
  EXPECT_EQ(Count("Level.SelectLevelPreview"), 0) << "a drag back to where it began browses nothing";
}

// Neon asks for level 5 of Base instead of 10.
class LockedLocationTest : public LocationScreensTest {
 protected:
  void Tune(nlohmann::json& config) override { config["Locations"][kNeon]["Requirement"][0]["Level"] = 5; }
};

TEST_F(LockedLocationTest, ALockedLocationShowsHowFarTheUnlockIs) {
  SetProgress(kBase, 2);
  OpenMenu();
  ui->Locations.NextLocationButton->Click();
  EXPECT_EQ(Browsed(), "Neon");
  // Progress 2 means level 3 has been reached, and 3 of the 5 required levels fills the bar to 3 /
  // 5 = 0.6.
  EXPECT_EQ(ui->Locations.LocationAchievementProgressText->text, "3 / 5");
  EXPECT_FLOAT_EQ(ui->Locations.LocationAchievementProgress->value(), 0.6f);
  EXPECT_EQ(ui->Locations.LocationDescriptionLocked->text, "Reach level 5 in Base to unlock");
  EXPECT_TRUE(Shown(ui->Locations.LocationAchievementProgress));
  EXPECT_TRUE(Shown(ui->Locations.LocationDescriptionLocked));
  EXPECT_FALSE(Shown(ui->Locations.LocationCurrentLevel));
  EXPECT_TRUE(Shown(ui->Locations.LocationLocked));
  EXPECT_FALSE(Shown(ui->Locations.NewLocationNotificationInMenu));
  EXPECT_FALSE(SelectShown());
  EXPECT_FALSE(Shown(ui->Locations.SelectedObject));
  EXPECT_EQ(ui->Locations.LocationImage->sprite()->name, "Location/Neon/location_image");
}

TEST_F(LocationScreensTest, AnUnlockedLocationOpensTheMenuOnceAndSelectingItClearsTheMenuDot) {
  // Progress 8 is level 9; the win raises it to 9, which is level 10 and exactly what Neon asks
  // for.
  SetProgress(kBase, 8);
  WinAndFinish();  // Base reaches level 10: Neon unlocks
  ASSERT_EQ(ui->unlockedLocationId(), kNeon);
  // Closing the popup, unlike picking the location in it, leaves Base as the current location and
  // the notification pending.
  ui->NewLocation.NewAchievementCloseButton->Click();
  GEMP::Emit(EventType::Game::Load);
  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_TRUE(Shown(ui->Global.MainMenuView->LocationNotification));

  OpenMenu();
  EXPECT_EQ(Browsed(), "Neon");
  EXPECT_TRUE(Shown(ui->Locations.NewLocationNotificationInMenu));
  EXPECT_TRUE(SelectShown());
  EXPECT_FALSE(Shown(ui->Locations.LocationLocked));
  ui->Locations.OKLocationButton->Click();
  OpenMenu();
  EXPECT_EQ(Browsed(), "Base") << "the unlocked location comes first only once";

  ui->Locations.NextLocationButton->Click();
  // Clearing events and saves here ties the checks below to the select click alone.
  emitted.clear();
  ForgetSaves();
  ui->Locations.SelectLocationButton->Click();
  ASSERT_EQ(Names("Level.HideLevelPreview").size(), 1u);
  EXPECT_EQ(Names("Achievement.SelectNewLocation").size(), 1u);
  const auto& selection = Only<IEventSelectNewLocation_Message>("Achievement.SelectNewLocation");
  EXPECT_EQ(selection.LocationId, kNeon);
  EXPECT_TRUE(selection.UpdateNow);
  const std::vector<std::string> names = Names();
  // A missing event would be found at the end of the list, and the comparison could then still
  // hold; the size checks above rule that out.
  EXPECT_LT(std::find(names.begin(), names.end(), "Level.HideLevelPreview"),
            std::find(names.begin(), names.end(), "Achievement.SelectNewLocation"));
  EXPECT_TRUE(Saved());
  // Selecting in the menu switches at once, in line with UpdateNow, whereas a pick in the popup
  // waits for the restart.
  EXPECT_EQ(player().CurrentLocationIndex, kNeon);
  EXPECT_FALSE(SelectShown());
  EXPECT_TRUE(Shown(ui->Locations.SelectedObject));
  EXPECT_TRUE(Shown(ui->Locations.LocationMenuObject)) << "the menu stays open";

  ui->Locations.OKLocationButton->Click();
  EXPECT_FALSE(Shown(ui->Global.MainMenuView->LocationNotification));
  OpenMenu();
  EXPECT_EQ(Browsed(), "Neon");
  EXPECT_FALSE(Shown(ui->Locations.NewLocationNotificationInMenu));
}

TEST_F(LocationScreensTest, TwoUnlocksInOneWinShowTwoPopupsBeforeTheWinButtons) {
  SetProgress(kBase, 8);
  SetProgress(kNeon, 11);  // Neon's level 12 opens Glow as soon as Neon itself is open
  WinAndFinish();
  ASSERT_TRUE(Shown(ui->NewLocation.NewAchievementParent));
  EXPECT_EQ(ui->NewLocation.NewAchievementNameText->text, "Neon");
  EXPECT_EQ(PreviewedLocation(), kNeon);
  EXPECT_FALSE(WinButtonsShown());
  EXPECT_FALSE(Shown(ui->Win.WinParent));
  EXPECT_FALSE(Shown(ui->Win.WinDiceObject));
  const auto& particles = ui->NewLocation.NewAchivementParticleSelector->LocationParticles;
  for (const auto& set : particles) EXPECT_EQ(set.ParticlesObject->activeSelf(), set.LocationId == kNeon);

  // With the list emptied, the preview found below must come from the second popup, and the single
  // hide event from closing the first.
  emitted.clear();
  ui->NewLocation.NewAchievementCloseButton->Click();
  EXPECT_EQ(Count("Level.HideLevelPreview"), 1);
  EXPECT_TRUE(Shown(ui->NewLocation.NewAchievementParent));
  EXPECT_EQ(ui->NewLocation.NewAchievementNameText->text, "Glow");
  EXPECT_EQ(PreviewedLocation(), kGlow);
  EXPECT_FALSE(WinButtonsShown());
  // The win animation reaches its finished state only after the last popup is closed, so it must
  // not be there while Glow's is open.
  EXPECT_NE(ui->Global.EndLevelAnimator->GetInteger(UserInterfaceManager::kState), UserInterfaceManager::kStateWinFinished);

  ui->NewLocation.NewAchievementCloseButton->Click();
  EXPECT_FALSE(Shown(ui->NewLocation.NewAchievementParent));
  EXPECT_TRUE(Shown(ui->Win.WinParent));
  EXPECT_TRUE(Shown(ui->Win.WithoutADState));
  EXPECT_EQ(ui->Global.EndLevelAnimator->GetInteger(UserInterfaceManager::kState), UserInterfaceManager::kStateWinFinished);
  EXPECT_FALSE(Shown(ui->Win.WinDiceObject)) << "the dice stay hidden behind the finished win";
  EXPECT_FLOAT_EQ(ui->Global.BackgroundImage->color.a, 0.5f);
}

TEST_F(LocationScreensTest, PickingTheLocationInThePopupSwitchesToItAtTheRestart) {
  SetProgress(kBase, 8);
  WinAndFinish();
  // The win may have saved already; forgetting that makes the next check prove that the pick
  // itself saves.
  ForgetSaves();
  ui->NewLocation.SelectNewLocationbutton->Click();
  EXPECT_TRUE(Saved());
  EXPECT_NE(std::find(player().OpenedLocations.begin(), player().OpenedLocations.end(), kNeon),
            player().OpenedLocations.end());
  EXPECT_TRUE(Shown(ui->Win.WithoutADState));
  EXPECT_EQ(player().CurrentLocationIndex, kBase) << "nothing changes before the restart";

  emitted.clear();
  ui->Win.TapToPlayButton->Click();
  Frames(2 * kFrame);  // no interstitial: its failure event carries the choice
  EXPECT_EQ(Count("Achievement.SelectNewLocation"), 1);
  // The restart with a picked location goes out as the selection event in place of the plain
  // try-again event.
  EXPECT_EQ(Count("Game.TryAgain"), 0);
  EXPECT_EQ(player().CurrentLocationIndex, kNeon);
}
