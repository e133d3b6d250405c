/*
 * Runs the screen between levels: it keeps the balance, notifications and upgrade tabs current and
 * turns presses into events. Awake gives each tab its upgrade and callbacks, so a tab press
 * returns here as SelectTab and a purchase as an upgrade event. Open refreshes everything shown,
 * and the Update methods can be called one by one afterwards. Tab selection and the bottom panel's
 * animation are separate, so closing the panel takes both UnSelectTabs and HideButtonPanel.
 */
#include "ui/MainMenuView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "core/GEMP.h"
#include "core/UIExtensions.h"
#include "core/messages/AD_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"
#include "data/DataManager.h"
#include "data/ElementsUtils.h"
#include "data/ResourceManager.h"
#include "data/TierType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progression/AchievementManager.h"
#include "services/ADManager.h"
#include "ui/ButtonValue.h"
#include "ui/MainMenuBottomTab.h"

namespace {

int Balance() { return ResourceManager::HasResourceByType(ResourceType::MONEY, false); }

// The achievement manager's copy carries the flags its unlock checks set; before it wakes the
// configuration's own list is all there is.
const std::vector<Location>& KnownLocations() {
  const auto& tracked = AchievementManager::Locations();
  return tracked.empty() ? DataManager::BaseData().Locations : tracked;
}

}  // namespace

void MainMenuView::Awake() {
  _canvas = engine::Canvas::RootCanvasOf(gameObject());
  InitTabs();
  if (CloseBottomPanel) UIExtensions::AddOnClick(*CloseBottomPanel, [this] {
      UnSelectTabs();
      HideButtonPanel();
    });
  UpdateAdButtonState();
  if (ADButton) {
    ADButton->SetValue(fmt::format("+{0}", DataManager::BaseData().RewardForWatchingAD));
    ADButton->AddOnClick([this] { OnADButtonPressed(); });
  }
}

void MainMenuView::InitTabs() {
  const auto& upgrades = DataManager::BaseData().UpgradeDataList;
  // Tabs and upgrades are paired by position, and a null tab still uses up its place. A tab beyond
  // the upgrade list gets callbacks but no data, so its UpdateView returns at once.
  for (std::size_t i = 0; i < TabsList.size(); ++i) {
    MainMenuBottomTab* tab = TabsList[i];
    if (!tab) continue;
    tab->Init([this](int id) { CoinsUpgrade(id); }, [this](int id) { AdUpgrade(id); },
              [this](int id) { SelectTab(id); });
    if (i < upgrades.size()) tab->SetUpgradeData(upgrades[i]);
    tab->UpdateView();
  }
  // The lookup is built after the loop above because a tab's id comes from its upgrade data and is
  // 0 until that is set.
  _tabsDic.clear();
  for (MainMenuBottomTab* tab : TabsList) {
    if (tab) _tabsDic[tab->Id()] = tab;
  }
}

void MainMenuView::Open() {
  // Activation has to come first: UpdateUpgradeTabs does nothing while the view is inactive.
  gameObject().SetActive(true);
  if (BottomPanelAnimator) BottomPanelAnimator->SetBool(kIsViewOpened, true);
  UpdateLocationNotification();
  UpdateAchievementNotification();
  UpdateCoinsCount();
  UpdateUpgradeTabs();
  UpdateAdButtonState();
}

void MainMenuView::Close() {
  gameObject().SetActive(false);
  if (BottomPanelAnimator) BottomPanelAnimator->SetBool(kIsViewOpened, false);
  // Deselecting also clears each tab's purchase counter, so a run of purchases does not carry over
  // to the next opening.
  UnSelectTabs();
}

void MainMenuView::UpdateLocationNotification() {
  if (!LocationNotification) return;
  const auto& locations = KnownLocations();
  const auto unlocked = std::count_if(locations.begin(), locations.end(), [](const Location& l) { return l.Unlocked; });
  const auto opened = DataManager::PlayerData().OpenedLocations.size();
  // Compares counts, not ids: 3 unlocked and 2 opened locations show the dot, 3 and 3 hide it.
  LocationNotification->SetActive(static_cast<std::size_t>(unlocked) != opened);
}

void MainMenuView::UpdateAchievementNotification() {
  if (!AchievementNotification) return;
  const TierType* tier = ElementsUtils::CalcCurrentTier();
  // Without a current tier there is nothing to buy, so the dot is off. A balance equal to the cost
  // is enough.
  AchievementNotification->SetActive(tier != nullptr && Balance() >= tier->Cost.Count);
}

void MainMenuView::UpdateCoinsCount() {
  // Whether the next tier can be afforded depends on the balance, so the dot is refreshed together
  // with the number.
  UpdateAchievementNotification();
  if (CrystallsCountText) CrystallsCountText->text = fmt::format("{}", Balance());
}

void MainMenuView::UpdateUpgradeTabs() {
  // A hidden view skips the work; Open repaints the tabs when it returns.
  if (!gameObject().activeInHierarchy()) return;
  for (MainMenuBottomTab* tab : TabsList) {
    if (tab) tab->UpdateView();
  }
}

void MainMenuView::UpdateAdButtonState() {
  if (ADButton) ADButton->gameObject().SetActive(ADManager::IsRewardAdvAvailable());
}

// Every tab is told whether it is the chosen one, which deselects the previous tab in the same
// pass. An id that no tab has opens the panel with nothing selected.
void MainMenuView::SelectTab(int tabId) {
  if (BottomPanelAnimator) BottomPanelAnimator->SetBool(kIsPanelOpened, true);
  for (MainMenuBottomTab* tab : TabsList) {
    if (tab) tab->SetSelected(tab->Id() == tabId);
  }
}

void MainMenuView::UnSelectTabs() {
  for (MainMenuBottomTab* tab : TabsList) {
    if (tab) tab->SetSelected(false);
  }
}

void MainMenuView::HideButtonPanel() {
  if (BottomPanelAnimator) BottomPanelAnimator->SetBool(kIsPanelOpened, false);
}

// Takes no crystals and changes no level; the tab has checked the price before calling.
void MainMenuView::CoinsUpgrade(int tabId) { GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(tabId)); }

void MainMenuView::AdUpgrade(int tabId) {
  // The upgrade message is built here but not emitted. It travels inside the watch request, so
  // pressing the button does not itself raise the level.
  GEMPMessage outcome(EventType::Upgrade::UpgradeLevelUpAD, std::nullopt, UpgradeLevelUpAD_Message(tabId));
  GEMP::Emit(EventType::AD::Watch, AD_Message(outcome, ADType::Rewarded));
}

// Returns null for an id that no tab carried when InitTabs ran.
MainMenuBottomTab* MainMenuView::TabById(int tabId) const {
  const auto found = _tabsDic.find(tabId);
  return found == _tabsDic.end() ? nullptr : found->second;
}

void MainMenuView::OnADButtonPressed() {
  // The button's visibility dates from the last UpdateAdButtonState, so availability is checked
  // again at the press.
  if (ADManager::IsRewardAdvAvailable()) WatchAD.Raise();
}
