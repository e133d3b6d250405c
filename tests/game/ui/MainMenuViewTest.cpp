/*
 * Checks the main menu and its upgrade tabs against a real UpgradeManager and the configured
 * upgrades. The fixture wires the whole menu by hand, wakes it, and clears the recorded events so
 * that a test sees just its own. Tests then set the player's save data, balance or ad readiness,
 * open the view, click buttons and read back texts, colours, visibility and events. Changing the
 * data does not redraw the menu by itself: a test reopens the view or calls one of its update
 * methods before it checks the new state.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>

#include "core/messages/AD_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"
#include "data/ElementsUtils.h"
#include "data/TierType.h"
#include "engine/anim/Animator.h"
#include "game/ui/MenuFixture.h"
#include "progression/UpgradeManager.h"
#include "ui/MainMenuBottomTab.h"
#include "ui/MainMenuView.h"

namespace {

// The four colours differ from one another, so a swap of face with shadow, or of active with
// inactive, fails the comparison.
const engine::Color kActive{0.2f, 0.8f, 0.3f, 1};
const engine::Color kActiveShadow{0.1f, 0.5f, 0.2f, 1};
const engine::Color kInactive{0.6f, 0.6f, 0.6f, 1};
const engine::Color kInactiveShadow{0.4f, 0.4f, 0.4f, 1};

// A button's face is the image on its own object, while its shadow is the image on the parent that
// holds it.
engine::Color FaceOf(const engine::Button& button) { return button.gameObject().GetComponent<engine::Image>()->color; }
engine::Color ShadowOf(const engine::Button& button) {
  return button.gameObject().parent()->GetComponent<engine::Image>()->color;
}
// Looks at the holder's own flag and not at its ancestors, so the answer holds even when the panel
// around it is hidden.
bool HolderShown(const engine::Button& button) { return button.gameObject().parent()->activeSelf(); }

// The menu as the scene has it: one tab per configured upgrade, the view woken at creation, a
// real upgrade manager behind the purchase events.
class MainMenuViewTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Created before the menu so that it is there to handle the purchase events the tabs raise.
    Create<UpgradeManager>();
    BuildMenu();
    scene.Step(0);
    // Drops whatever was emitted while building, since several tests compare exact event counts.
    emitted.clear();
  }

  void BuildMenu() {
    auto& root = Object("MainMenu", canvas);
    // The root stays inactive until its fields are wired, so the view wakes at the end of this
    // method with its texts, buttons and tabs in place.
    root.SetActive(false);
    view = &root.AddComponent<MainMenuView>();
    view->CrystallsCountText = &MakeText("CrystallsCountText", root);
    view->LocationNotification = &Object("LocationNotification", root);
    view->AchievementNotification = &Object("AchievementNotification", root);
    view->ADButton = &MakeButtonValue("ADButton", root);
    view->CloseBottomPanel = &MakeButton("CloseBottomPanel", root);
    view->BottomPanelAnimator = &Object("BottomPanel", root).AddComponent<engine::Animator>();
    auto& topButtons = Object("TabButtons", root);
    // The position in the list ties a tab to its upgrade: tab 0 is built for the first entry of
    // UpgradeDataList, tab 1 for the second.
    for (std::size_t i = 0; i < DataManager::BaseData().UpgradeDataList.size(); ++i) {
      view->TabsList.push_back(&BuildTab(static_cast<int>(i), root, topButtons));
    }
    root.SetActive(true);
  }

  MainMenuBottomTab& BuildTab(int index, engine::GameObject& root, engine::GameObject& topButtons) {
    auto& panel = Object(fmt::format("UpgradeTab{}", index), root);
    panel.SetActive(false);
    auto& tab = panel.AddComponent<MainMenuBottomTab>();
    tab.TabTopButton = &MakeButton(fmt::format("UpgradeTabButton{}", index), topButtons);
    // The dot hangs on the top button's holder and not on the panel, so it can be seen while the
    // tab itself is folded away.
    tab.Notification = &Object("Notification", *tab.TabTopButton->gameObject().parent());
    tab.CoinsUpdateButton = &MakeButton("CoinsUpdateButton", panel);
    tab.CoinsUpdatePrice = &MakeText("CoinsUpdatePrice", tab.CoinsUpdateButton->gameObject());
    tab.AdUpdateButton = &MakeButton("AdUpdateButton", panel);
    tab.CurrentUpgradeLevel = &MakeText("CurrentUpgradeLevel", panel);
    tab.UpgradeName = &MakeText("UpgradeName", panel);
    // The colours are set per tab, and the same four values are what FaceOf and ShadowOf are
    // compared with.
    tab.ActiveColorButton = kActive;
    tab.ActiveColorButtonShadow = kActiveShadow;
    tab.InactiveColorButton = kInactive;
    tab.InactiveColorButtonShadow = kInactiveShadow;
    tab.NoEnoughCoinsAnimation = &MakeRefusal(tab.CoinsUpdateButton->gameObject(), "NoEnoughCoins");
    tab.NoAdAnimation = &MakeRefusal(tab.AdUpdateButton->gameObject(), "NoAd");
    auto& wobble = Object("Wobble", panel);
    // The tag is how the tab finds elements whose rotation it resets; the tab-switching test turns
    // this one and expects it upright again.
    wobble.SetTag(MainMenuBottomTab::kTweenElementTag);
    return tab;
  }

  // Dereferences the lookup directly, so the id must belong to a configured upgrade.
  MainMenuBottomTab& Tab(int id) { return *view->TabById(id); }
  // Changes just the readiness flag. An open menu shows the difference after its next update.
  void ShowAd(bool ready) { ads->rewardedReady = ready; }
  bool Panel() const { return view->BottomPanelAnimator->GetBool(MainMenuView::kIsPanelOpened); }
  // What the interface manager does on a currency change.
  void RefreshAfterPurchase() {
    view->UpdateCoinsCount();
    view->UpdateUpgradeTabs();
  }

  MainMenuView* view = nullptr;
};

TEST_F(MainMenuViewTest, TabsShowTheirUpgradeInConfigurationOrder) {
  // Stored levels count from zero and the label adds one, so 0, 4 and 1 are shown as Lvl. 1, Lvl.
  // 5 and Lvl. 2.
  player().UpgradeLevels = {0, 4, 1};
  SetBalance(0);
  view->Open();
  const auto& upgrades = DataManager::BaseData().UpgradeDataList;
  ASSERT_EQ(view->TabsList.size(), upgrades.size());
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    const MainMenuBottomTab& tab = *view->TabsList[i];
    SCOPED_TRACE(upgrades[i].Name);
    EXPECT_EQ(tab.Id(), upgrades[i].Id);
    EXPECT_EQ(view->TabById(upgrades[i].Id), &tab);
    EXPECT_EQ(tab.UpgradeName->text, upgrades[i].Name);
    EXPECT_EQ(tab.CurrentUpgradeLevel->text, fmt::format("Lvl. {}", player().UpgradeLevels[i] + 1));
    EXPECT_EQ(tab.CoinsUpdatePrice->text, std::to_string(UpgradeManager::NextLevelPrice(upgrades[i].Id)));
  }
}

TEST_F(MainMenuViewTest, ATabAtTheTopLevelShowsTheLimit) {
  // The largest int is the edge of the usual plus-one rule: adding one would overflow, so the
  // label is expected to stop at 2147483647.
  player().UpgradeLevels = {0, std::numeric_limits<int>::max(), 0};
  view->Open();
  EXPECT_EQ(view->TabsList[1]->CurrentUpgradeLevel->text, "Lvl. 2147483647");
}

TEST_F(MainMenuViewTest, OpenShowsTheBalanceAndCloseHidesTheTabs) {
  SetBalance(1234);
  view->Open();
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_TRUE(view->BottomPanelAnimator->GetBool(MainMenuView::kIsViewOpened));
  EXPECT_EQ(view->CrystallsCountText->text, "1234");

  // A tab is selected first so that closing has an open one to hide.
  view->SelectTab(1);
  view->Close();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(view->BottomPanelAnimator->GetBool(MainMenuView::kIsViewOpened));
  for (auto* tab : view->TabsList) EXPECT_FALSE(tab->gameObject().activeSelf());
}

TEST_F(MainMenuViewTest, TopButtonsSwitchTabsAndTheCloseButtonFoldsThePanel) {
  view->Open();
  // The element is left tilted by 12 degrees while its tab is hidden; opening the tab must bring
  // it back to no rotation.
  Tab(1).gameObject().Find("Wobble")->transform().localRotation = engine::Quaternion::Euler({0, 0, 12});
  Tab(1).TabTopButton->Click();
  EXPECT_TRUE(Panel());
  for (auto* tab : view->TabsList) {
    SCOPED_TRACE(tab->Id());
    EXPECT_EQ(tab->gameObject().activeSelf(), tab->Id() == 1);
    // The button of the open tab cannot be pressed again, while the others stay available.
    EXPECT_EQ(tab->TabTopButton->interactable, tab->Id() != 1);
  }
  EXPECT_EQ(Tab(1).gameObject().Find("Wobble")->transform().localRotation, engine::Quaternion::Identity());

  Tab(2).TabTopButton->Click();
  EXPECT_FALSE(Tab(1).gameObject().activeSelf());
  EXPECT_TRUE(Tab(2).gameObject().activeSelf());
  EXPECT_FALSE(Tab(2).TabTopButton->interactable);

  // Folding the panel leaves no tab selected, so all the top buttons become pressable again.
  view->CloseBottomPanel->Click();
  EXPECT_FALSE(Panel());
  for (auto* tab : view->TabsList) {
    EXPECT_FALSE(tab->gameObject().activeSelf());
    EXPECT_TRUE(tab->TabTopButton->interactable);
  }
  // One click sound for each press: tab 1, tab 2 and the close button.
  EXPECT_EQ(Names("Audio.PlayClick").size(), 3u);
}

TEST_F(MainMenuViewTest, EnoughCrystalsBuyTheUpgradeThroughTheUpgradeManager) {
  const int price = UpgradeManager::NextLevelPrice(1);
  // Five crystals above the price make the remainder easy to check: the purchase must leave
  // exactly 5.
  SetBalance(price + 5);
  view->Open();
  view->SelectTab(1);
  EXPECT_EQ(FaceOf(*Tab(1).CoinsUpdateButton), kActive);
  EXPECT_EQ(ShadowOf(*Tab(1).CoinsUpdateButton), kActiveShadow);
  EXPECT_TRUE(Tab(1).Notification->activeSelf());

  Tab(1).CoinsUpdateButton->Click();
  EXPECT_EQ(Only<UpgradeLevelUp_Message>("Upgrade.UpgradeLevelUp").Type, 1);
  EXPECT_EQ(Names("Audio.PlayClick").size(), 1u);
  EXPECT_EQ(Balance(), 5);
  // The tab is redrawn here, in place of the interface manager. With 5 crystals left the next
  // level is out of reach, so the button turns grey and the dot goes out.
  RefreshAfterPurchase();
  EXPECT_EQ(Tab(1).CurrentUpgradeLevel->text, "Lvl. 2");
  EXPECT_EQ(Tab(1).CoinsUpdatePrice->text, std::to_string(UpgradeManager::NextLevelPrice(1)));
  EXPECT_EQ(view->CrystallsCountText->text, "5");
  EXPECT_EQ(FaceOf(*Tab(1).CoinsUpdateButton), kInactive);
  EXPECT_EQ(ShadowOf(*Tab(1).CoinsUpdateButton), kInactiveShadow);
  EXPECT_FALSE(Tab(1).Notification->activeSelf());
  // The refresh must not disturb the count of purchases made during this visit, which decides when
  // the upgrade moves to advertisements.
  EXPECT_EQ(Tab(1).upgradeCounter(), 1);
}

TEST_F(MainMenuViewTest, TooFewCrystalsOnlyShakeTheButton) {
  // One crystal below the price is the closest balance that must still be refused. The refusal
  // plays an animation and sends no upgrade event.
  SetBalance(UpgradeManager::NextLevelPrice(0) - 1);
  view->Open();
  view->SelectTab(0);
  Tab(0).CoinsUpdateButton->Click();
  EXPECT_TRUE(Names("Upgrade.").empty());
  EXPECT_TRUE(Tab(0).NoEnoughCoinsAnimation->isPlaying());
  EXPECT_EQ(Tab(0).upgradeCounter(), 0);
  EXPECT_EQ(Tab(0).CurrentUpgradeLevel->text, "Lvl. 1");
}

// Pairs a configured AD_UpgradeCount with the number of the purchase that flips the upgrade to ad
// mode. The friend PrintTo lets GoogleTest name a failing case by its count.
struct AdModeCase {
  int adUpgradeCount;
  int purchasesBeforeAdMode;
  friend void PrintTo(const AdModeCase& c, std::ostream* out) { *out << "AD_UpgradeCount " << c.adUpgradeCount; }
};

class MainMenuAdModeTest : public MainMenuViewTest, public ::testing::WithParamInterface<AdModeCase> {
 protected:
  // The parameter goes into the configuration, so the tab meets the count the same way it meets
  // the shipped one.
  void Tune(nlohmann::json& config) override { config["AD_UpgradeCount"] = GetParam().adUpgradeCount; }
};

TEST_P(MainMenuAdModeTest, RepeatedPurchasesInOneVisitSwitchTheUpgradeToAdvertisements) {
  SetBalance(100000);
  view->Open();
  view->SelectTab(2);
  // Runs one purchase short of the switch. With 3 expected purchases it buys twice and the coin
  // button stays; with 1 the loop body is skipped.
  for (int i = 1; i < GetParam().purchasesBeforeAdMode; ++i) {
    Tab(2).CoinsUpdateButton->Click();
    RefreshAfterPurchase();
    EXPECT_TRUE(HolderShown(*Tab(2).CoinsUpdateButton)) << "purchase " << i;
  }
  // Forgetting earlier saves makes the check below speak for the last purchase alone.
  ForgetSaves();
  Tab(2).CoinsUpdateButton->Click();
  EXPECT_TRUE(player().UpgradeWithAD.at(2));
  EXPECT_TRUE(Saved());
  // The counter goes back to zero with the switch, and the two button holders trade places.
  EXPECT_EQ(Tab(2).upgradeCounter(), 0);
  EXPECT_FALSE(HolderShown(*Tab(2).CoinsUpdateButton));
  EXPECT_TRUE(HolderShown(*Tab(2).AdUpdateButton));
  // The purchase that flips the mode is still paid in crystals and still raises its level-up
  // event, so it is included in the count.
  EXPECT_EQ(Count("Upgrade.UpgradeLevelUp"), GetParam().purchasesBeforeAdMode);
}

// A count of 0 behaves like 1: the first purchase already switches the upgrade.
INSTANTIATE_TEST_SUITE_P(Counts, MainMenuAdModeTest,
                         ::testing::Values(AdModeCase{3, 3}, AdModeCase{1, 1}, AdModeCase{0, 1}));

TEST_F(MainMenuViewTest, LeavingTheTabRestartsTheCountTowardsAdMode) {
  SetBalance(100000);
  view->Open();
  view->SelectTab(0);
  Tab(0).CoinsUpdateButton->Click();
  Tab(0).CoinsUpdateButton->Click();
  // Closing the panel ends the visit. Four purchases are made in all, yet the counter ends at 2
  // because it started again after this click.
  view->CloseBottomPanel->Click();
  view->SelectTab(0);
  Tab(0).CoinsUpdateButton->Click();
  Tab(0).CoinsUpdateButton->Click();
  EXPECT_FALSE(player().UpgradeWithAD.at(0));
  EXPECT_EQ(Tab(0).upgradeCounter(), 2);
}

TEST_F(MainMenuViewTest, AnAdvertisementPurchaseIsPaidThroughTheRequestsCompletion) {
  // Upgrade 1 starts in ad mode at stored level 2, so a successful advertisement must take it to
  // 3, shown as Lvl. 4.
  player().UpgradeWithAD = {false, true, false};
  player().UpgradeLevels = {0, 2, 0};
  ShowAd(true);
  view->Open();
  view->SelectTab(1);
  EXPECT_TRUE(HolderShown(*Tab(1).AdUpdateButton));
  EXPECT_FALSE(HolderShown(*Tab(1).CoinsUpdateButton));
  EXPECT_EQ(FaceOf(*Tab(1).AdUpdateButton), kActive);
  EXPECT_TRUE(Tab(1).Notification->activeSelf());

  Tab(1).AdUpdateButton->Click();
  const auto& request = Only<AD_Message>("AD.Watch");
  EXPECT_EQ(request.ADType, ADType::Rewarded);
  EXPECT_EQ(request.GEMPMess._eventComplete, EventValue(EventType::Upgrade::UpgradeLevelUpAD));
  // No failure event is attached, so an advertisement that fails grants nothing.
  EXPECT_FALSE(request.GEMPMess._eventFail.has_value());
  ASSERT_NE(request.GEMPMess._messageComplete.Record<UpgradeLevelUpAD_Message>(), nullptr);
  EXPECT_EQ(request.GEMPMess._messageComplete.Record<UpgradeLevelUpAD_Message>()->Type, 1);

  // Emitting the completion from a copy plays the part of a watched video. The upgrade manager
  // then raises the level and clears the ad flag, which brings the coin button back.
  GEMPMessage outcome = request.GEMPMess;
  outcome.EmitCompleteEvent();
  EXPECT_EQ(player().UpgradeLevels[1], 3);
  EXPECT_FALSE(player().UpgradeWithAD[1]);
  view->UpdateUpgradeTabs();
  EXPECT_EQ(Tab(1).CurrentUpgradeLevel->text, "Lvl. 4");
  EXPECT_TRUE(HolderShown(*Tab(1).CoinsUpdateButton));
}

TEST_F(MainMenuViewTest, WithoutAnAdvertisementTheAdPurchaseIsRefused) {
  player().UpgradeWithAD = {true, false, false};
  view->Open();
  view->SelectTab(0);
  EXPECT_EQ(FaceOf(*Tab(0).AdUpdateButton), kInactive);
  EXPECT_EQ(ShadowOf(*Tab(0).AdUpdateButton), kInactiveShadow);
  // In ad mode the dot follows the advertisement's readiness and not the balance.
  EXPECT_FALSE(Tab(0).Notification->activeSelf()) << "an ad-mode dot waits for an advertisement";

  Tab(0).AdUpdateButton->Click();
  EXPECT_TRUE(Names("AD.").empty());
  EXPECT_TRUE(Tab(0).NoAdAnimation->isPlaying());

  ShowAd(true);
  // Readiness alone does not light the dot; the tabs have to be updated to pick it up.
  view->UpdateUpgradeTabs();
  EXPECT_TRUE(Tab(0).Notification->activeSelf());
}

TEST_F(MainMenuViewTest, FreeCrystalsButtonAsksForAnAdvertisementOnlyWhenOneIsReady) {
  int watches = 0;
  view->WatchAD.Subscribe([&] { ++watches; });
  EXPECT_EQ(view->ADButton->_value->text, "+50");
  view->Open();
  EXPECT_FALSE(view->ADButton->gameObject().activeSelf());
  // Shown by hand so that the click reaches the handler, which must check readiness itself and not
  // rely on the button being hidden.
  view->ADButton->gameObject().SetActive(true);  // pressed anyway
  view->ADButton->button()->Click();
  view->ADButton->gameObject().SetActive(false);
  EXPECT_EQ(watches, 0);

  ShowAd(true);
  view->UpdateAdButtonState();
  EXPECT_TRUE(view->ADButton->gameObject().activeSelf());
  view->ADButton->button()->Click();
  EXPECT_EQ(watches, 1);
}

TEST_F(MainMenuViewTest, TabsHiddenWithTheMenuWaitForTheNextOpen) {
  SetBalance(0);
  view->Open();
  view->Close();
  player().UpgradeLevels = {5, 0, 0};
  // An update while the menu is closed leaves the old text, so stored level 5 still reads Lvl. 1
  // until Open redraws it as Lvl. 6.
  view->UpdateUpgradeTabs();
  EXPECT_EQ(Tab(0).CurrentUpgradeLevel->text, "Lvl. 1");
  view->Open();
  EXPECT_EQ(Tab(0).CurrentUpgradeLevel->text, "Lvl. 6");
}

TEST_F(MainMenuViewTest, LocationDotShowsWhileAnUnlockedLocationWasNeverOpened) {
  player().OpenedLocations = {0};
  view->Open();
  EXPECT_FALSE(view->LocationNotification->activeSelf());
  // With the list empty, an unlocked location counts as never opened. Opening the view again is
  // enough to recompute the dot.
  player().OpenedLocations = {};
  view->Open();
  EXPECT_TRUE(view->LocationNotification->activeSelf());
}

TEST_F(MainMenuViewTest, SkinDotShowsWhenTheNextSkinTierIsAffordable) {
  const TierType* tier = ElementsUtils::CalcCurrentTier();
  // The cost is read through this pointer, so the test stops here if there is no tier to buy.
  ASSERT_NE(tier, nullptr);
  // The dot is tested on both sides of the boundary: one crystal short keeps it off, the exact
  // cost turns it on.
  SetBalance(tier->Cost.Count - 1);
  view->Open();
  EXPECT_FALSE(view->AchievementNotification->activeSelf());
  SetBalance(tier->Cost.Count);
  view->UpdateCoinsCount();
  EXPECT_TRUE(view->AchievementNotification->activeSelf());

  // With every configured skin owned there is nothing left to buy, so even a large balance must
  // not light the dot.
  player().BuyedCustomize.clear();
  for (const auto& skin : DataManager::BaseData().DiceCustomize) player().BuyedCustomize.push_back(skin.Id);
  SetBalance(100000);
  view->UpdateCoinsCount();
  EXPECT_FALSE(view->AchievementNotification->activeSelf());
}

}  // namespace
