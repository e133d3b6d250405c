/*
 * Builds the menu screens on a bare canvas and checks them as a player meets them: which named
 * objects are shown, what a press does, and which texts, colours and positions follow. The fixture
 * loads the game data before a test builds a menu, since the upgrade tabs are compared with that
 * data. Press and Shown look objects up by name, Frames moves the scene on, and events collects
 * the names of what is emitted on the bus. The menus hang under canvas, so TearDown removes them
 * by destroying that one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MenuLayouts.h"
#include "assets/MenuSprites.h"
#include "core/messages/ADLoaded_Message.h"
#include "data/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/BusTest.h"
#include "ui/ButtonValue.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/MainMenuBottomTab.h"
#include "ui/MainMenuView.h"
#include "ui/NextLocationSlider.h"
#include "ui/OfflineIncomeView.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The menus on a canvas over the shipped configuration, found the way the headless runner
// finds them: by object name among what is shown.
class MenuLayoutsTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    // Stage indices run from 0 to size - 1, so the size itself lies past the last stage: with 3
    // stages the value is 3 and no stage matches it.
    DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    canvas.AddComponent<engine::Canvas>();
    // The observer captures this fixture, so TearDown has to clear it before the fixture goes
    // away. It is set last, so events starts empty of anything emitted earlier in SetUp.
    GEMP::SetEmitObserver([this](EventValue event, const Payload&) { events.push_back(event.FullName()); });
  }

  void TearDown() override {
    scene.Destroy(&canvas);
    // A step of zero seconds gives the scene a pass after Destroy without moving game time. Both
    // come before BusTest::TearDown, so the menus go while the bus fixture is still up.
    scene.Step(0);
    GEMP::SetEmitObserver(nullptr);
    BusTest::TearDown();
  }

  // Throws when the name is not shown or carries no Button, which ends the test with the name in
  // the message instead of going on with a null pointer. A click that the button refuses only
  // records a failure, and the test continues.
  engine::Button& Press(const std::string& name) {
    engine::GameObject* object = scene.FindObject(name);
    if (!object) throw std::runtime_error("no shown object " + name);
    auto* button = object->GetComponent<engine::Button>();
    if (!button) throw std::runtime_error(name + " is no button");
    EXPECT_TRUE(button->Click()) << name;
    return *button;
  }

  // Relies on FindObject finding only what is shown: a hidden object, or one under a hidden
  // parent, gives null just like a name that does not exist.
  bool Shown(const std::string& name) const { return scene.FindObject(name) != nullptr; }

  // Counts frames, not seconds: Frames(15) is 15/30 = 0.5 s of game time.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }

  // The order of these members matters: the scene takes the platform's address and canvas refers
  // to an object that the scene creates, so each must be declared after the one it uses.
  engine::Platform platform = engine::Platform::ForTests();
  engine::Scene scene{&platform};
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  std::vector<std::string> events;
};

TEST_F(MenuLayoutsTest, SpritesAreWhiteShapesWithSoftEdgesAndAColouredCrystal) {
  ASSERT_TRUE(MenuSprites::Register(scene.resources()));
  for (auto path : {MenuSprites::kRoundedRect, MenuSprites::kPill, MenuSprites::kCircle, MenuSprites::kRing,
                    MenuSprites::kCrystal, MenuSprites::kDiceIcon, MenuSprites::kGear, MenuSprites::kPlay,
                    MenuSprites::kPin, MenuSprites::kCross}) {
    SCOPED_TRACE(path);
    auto sprite = scene.resources().FindSprite(path);
    ASSERT_NE(sprite, nullptr);
    // Fatal, because the next line dereferences the texture.
    ASSERT_TRUE(sprite->HasTexture());
    const auto& texture = *sprite->texture;
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0) << "corners are clear";
  }
  const auto box = scene.resources().FindSprite(MenuSprites::kRoundedRect);
  EXPECT_GT(box->border.left, 0) << "sliced, so one sprite fits every button";
  EXPECT_EQ(box->texture->GetPixel(48, 48), engine::Color::White());
  // Unlike the white shapes, the crystal brings its own colour, so this pixel has to be opaque and
  // bluer than it is red.
  const engine::Color gem = scene.resources().FindSprite(MenuSprites::kCrystal)->texture->GetPixel(32, 30);
  EXPECT_EQ(gem.a, 1);
  EXPECT_GT(gem.b, gem.r) << "a blue gem";
  EXPECT_TRUE(MenuSprites::Register(scene.resources())) << "a second call keeps the first sprites";
}

TEST_F(MenuLayoutsTest, MainMenuHasItsWidgetsAndOneTabPerUpgrade) {
  MainMenuView& view = BuildMainMenu(canvas);
  EXPECT_FALSE(view.gameObject().activeSelf()) << "hidden until opened";
  // The widgets have different pointer types; const void* lets one list hold them, which is enough
  // for a null check.
  for (auto* widget : std::vector<const void*>{view.StartGameButton, view.SettingsButton, view.LocationNotification,
                                               view.AchievementNotification, view.MenuTotalJumpScoreText,
                                               view.CrystallsCountText, view.ADButton, view.BottomPanelAnimator,
                                               view.CloseBottomPanel, view.LocationButton, view.AchievementButton,
                                               view.BottomBannerParent, view.UpgradeParticle}) {
    EXPECT_NE(widget, nullptr);
  }
  const auto& upgrades = DataManager::BaseData().UpgradeDataList;
  // Fatal, because the loop below indexes TabsList by positions in the upgrade list.
  ASSERT_EQ(view.TabsList.size(), upgrades.size());
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    const MainMenuBottomTab& tab = *view.TabsList[i];
    // Names are built from the upgrade's Id, not from its position, so Id 1 gives UpgradeTab1 and
    // UpgradeTabButton1. Tests that press a tab by name depend on this.
    EXPECT_EQ(tab.gameObject().name(), "UpgradeTab" + std::to_string(upgrades[i].Id));
    EXPECT_EQ(tab.Id(), upgrades[i].Id) << "set up at creation";
    EXPECT_EQ(tab.TabTopButton->gameObject().name(), "UpgradeTabButton" + std::to_string(upgrades[i].Id));
    EXPECT_EQ(tab.UpgradeName->text, upgrades[i].Name);
    EXPECT_NE(tab.CoinsUpdatePrice, nullptr);
    EXPECT_NE(tab.NoEnoughCoinsAnimation, nullptr);
    EXPECT_NE(tab.NoAdAnimation, nullptr);
  }
  EXPECT_EQ(view.ADButton->_value->text, "+50");
}

TEST_F(MenuLayoutsTest, MainMenuTabsOpenAndCloseByName) {
  MainMenuView& view = BuildMainMenu(canvas);
  view.Open();
  Frames(1);
  EXPECT_TRUE(Shown("StartGameButton"));
  EXPECT_TRUE(Shown("SettingsButton"));
  EXPECT_FALSE(Shown("ADButton")) << "no advertisement ready";
  EXPECT_FALSE(Shown("CoinsUpdateButton"));

  Press("UpgradeTabButton1");
  // The animator's flag changes within the click, while the panel itself moves over the following
  // frames; its position is therefore checked only after Frames(15).
  EXPECT_TRUE(view.BottomPanelAnimator->GetBool(MainMenuView::kIsPanelOpened));
  EXPECT_TRUE(Shown("UpgradeTab1"));
  EXPECT_TRUE(Shown("CoinsUpdateButton"));
  EXPECT_FALSE(Shown("AdUpdateButton"));
  Frames(15);
  // Fetched once and read again after closing, so both checks look at the same moving object.
  auto* content = view.BottomPanelAnimator->gameObject().Find("Content")->GetComponent<engine::RectTransform>();
  EXPECT_GT(content->anchoredPosition.y, 0) << "the panel slid up";

  Press("CoinsUpdateButton");  // no crystals: a shake, no purchase
  // Index 1 is the tab opened through UpgradeTabButton1, so this holds only while the upgrade with
  // Id 1 is second in the list.
  EXPECT_TRUE(view.TabsList[1]->NoEnoughCoinsAnimation->isPlaying());
  Press("CloseBottomPanel");
  Frames(15);
  EXPECT_FALSE(Shown("UpgradeTab1"));
  EXPECT_LT(content->anchoredPosition.y, -520) << "and away again";
}

TEST_F(MenuLayoutsTest, OfflinePopupIsOnTheBusFromCreation) {
  OfflineIncomeView& view = BuildOfflineIncomePopup(canvas);
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_EQ(view.GetAdButton->_value->text, "x3");
  // 3720 s is one full hour with 120 s left, hence 1h 2m. The last argument picks the buttons:
  // true offers the collect with and without an advertisement, false leaves the single
  // CollectButton used further down.
  view.Open(3600 + 120, 75, true);
  EXPECT_EQ(view.AwayText->text, "You were away for 1h 2m");
  EXPECT_EQ(view.CoinsCountText->text, "+75");
  EXPECT_TRUE(Shown("GetAdButton"));
  EXPECT_TRUE(Shown("GetWithoutAdButton"));
  EXPECT_FALSE(Shown("CollectButton"));
  EXPECT_FALSE(Shown("CollectButtonShadow")) << "nothing of it stays over the advertisement button";
  EXPECT_FALSE(Shown("Loader"));

  Press("GetAdButton");
  EXPECT_TRUE(Shown("Loader"));
  EXPECT_TRUE(Shown("WindowLocker"));
  // Drops what opening and pressing emitted, so the comparison below sees only the loaded event
  // and the popup's answer to it.
  events.clear();
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  // The emitted event is recorded first, then the request to watch: the press left the popup
  // waiting, and the arriving video continues it without a second press.
  EXPECT_EQ(events, (std::vector<std::string>{"AD.ADLoaded", "AD.Watch"}));

  int collects = 0;
  view.Collect.Subscribe([&] { ++collects; });
  view.Open(60, 1, false);
  Press("CollectButton");
  EXPECT_EQ(collects, 1);
}

// With no video loaded the multiplied collect can only wait: it looks it, and the plain collect,
// which always works, does not look like a disabled button.
TEST_F(MenuLayoutsTest, OfflinePopupButtonsLookAsTheyWorkWithNoVideoLoaded) {
  OfflineIncomeView& view = BuildOfflineIncomePopup(canvas);
  view.Open(600, 10, true);
  const auto face = [&](const std::string& button) {
    return scene.FindObject(button)->Find("Face")->GetComponent<engine::Image>()->color;
  };
  // The expected colours are read from the switcher's own table, so a new palette does not break
  // the test as long as the states stay distinct. Entry 0 is the one compared with the button's
  // face.
  const engine::Color disabled = view.GetAdButtonColor->Colors[OfflineIncomeView::kNoAdColors].colors[0];
  EXPECT_EQ(face("GetAdButton"), disabled);
  EXPECT_NE(face("GetWithoutAdButton"), disabled);
  // The plain collect has to differ from both entries of the no-video set, not just from the face
  // colour.
  EXPECT_NE(face("GetWithoutAdButton"), view.GetAdButtonColor->Colors[OfflineIncomeView::kNoAdColors].colors[1]);
  EXPECT_NE(view.GetAdButtonColor->Colors[OfflineIncomeView::kAdReadyColors].colors[0], disabled);
}

TEST_F(MenuLayoutsTest, NextLocationBarMovesItsFill) {
  auto& slider = BuildNextLocationSlider(canvas);
  EXPECT_EQ(slider.gameObject().name(), "NextLocationSlider");
  // A start value of 2 is displayed as 1 of 4, so the counter reads 1 and the fill ends at 1/4 =
  // 0.25 of the bar.
  slider.SetStartProgres(2, 4, nullptr, "Neon");
  Frames(1);
  const engine::RectTransform* fill = slider.LocationSlider->fillRect;
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
  EXPECT_EQ(slider.LocationTitle->text, "Neon");
  EXPECT_EQ(slider.NaveCount->text, "1");
  EXPECT_EQ(slider.NeedCount->text, "4");
}

// Views show and hide a ButtonValue by its own object: its shadow must go with it.
TEST_F(MenuLayoutsTest, ButtonValueHidesWithItsShadowAndClicksFirst) {
  ButtonValue& button = BuildButtonValue(canvas, "WinGetADReward", "Get x3");
  // The shadow is a separate object named after the button with Shadow appended.
  EXPECT_TRUE(Shown("WinGetADRewardShadow"));
  button.gameObject().SetActive(false);
  EXPECT_FALSE(Shown("WinGetADRewardShadow"));
  button.gameObject().SetActive(true);
  EXPECT_EQ(button._value->text, "Get x3");
  int clicks = 0;
  button.AddOnClick([&] { ++clicks; });
  Press("WinGetADReward");
  EXPECT_EQ(clicks, 1);
  // The list was never cleared, so this also proves that building, hiding and showing the button
  // emitted nothing.
  EXPECT_EQ(events, std::vector<std::string>{"Audio.PlayClick"});
}

}  // namespace
