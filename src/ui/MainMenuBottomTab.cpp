/*
 * Shows one upgrade and decides whether its buy button asks for crystals or an advertisement.
 * SetUpgradeData supplies the upgrade and UpdateView repaints from saved levels, balance and
 * advertisement state; without data both buy presses do nothing. Presses are checked here and then
 * passed to the callbacks given to Init, which carry out the purchase. Enough crystal purchases
 * without a change of selection set a saved flag that swaps the buttons.
 */
#include "ui/MainMenuBottomTab.h"

#include <fmt/format.h>

#include <cstddef>

#include "core/SaturatingAdd.h"
#include "core/UIExtensions.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/UpgradeManager.h"
#include "services/ADManager.h"

namespace {

int Balance() { return ResourceManager::HasResourceByType(ResourceType::MONEY, false); }

// The saved list grows only as far as needed, so an id past its end simply means the crystal
// button applies.
bool InAdMode(int upgradeId) {
  const auto& flags = DataManager::PlayerData().UpgradeWithAD;
  return upgradeId >= 0 && static_cast<std::size_t>(upgradeId) < flags.size() && flags[upgradeId];
}

int SavedLevel(int upgradeId) {
  const auto& levels = DataManager::PlayerData().UpgradeLevels;
  return upgradeId >= 0 && static_cast<std::size_t>(upgradeId) < levels.size() ? levels[upgradeId] : 0;
}

// The parent is switched rather than the button, because it carries the shadow image that
// PaintButton colours; hiding the button alone would leave the shadow on screen.
void ShowParent(engine::Button* button, bool shown) {
  if (button && button->gameObject().parent()) button->gameObject().parent()->SetActive(shown);
}

}  // namespace

void MainMenuBottomTab::Init(UpgradeCallback coinsUpgrade, UpgradeCallback adUpgrade, UpgradeCallback tabSelected) {
  CoinsUpgrade = std::move(coinsUpgrade);
  AdUpgrade = std::move(adUpgrade);
  TabSelected = std::move(tabSelected);
  // A second Init replaces the callbacks but adds no listeners, so one press never fires twice.
  // The listeners read the members when pressed, so they use the newest callbacks.
  if (_wired) return;
  _wired = true;
  if (TabTopButton) UIExtensions::AddOnClick(*TabTopButton, [this] {
      if (TabSelected) TabSelected(Id());
    });
  if (CoinsUpdateButton) UIExtensions::AddOnClick(*CoinsUpdateButton, [this] { OnCoinsUpdatePressed(); });
  if (AdUpdateButton) UIExtensions::AddOnClick(*AdUpdateButton, [this] { OnAdUpdatePressed(); });
}

void MainMenuBottomTab::SetSelected(bool selected) {
  // The selected tab's top button cannot be pressed again until another selection or a deselection
  // frees it.
  if (TabTopButton) TabTopButton->interactable = !selected;
  gameObject().SetActive(selected);
  PaintButton(AdUpdateButton, ADManager::IsRewardAdvAvailable());
  ResetTweenElements(gameObject());
  // Any selection change, even selecting this tab again, ends the run of purchases that leads to
  // the advertisement.
  _upgradeCounter = 0;
}

void MainMenuBottomTab::UpdateView() {
  if (!_currentUpgradeData) return;
  const int id = _currentUpgradeData->Id;
  if (UpgradeName) UpgradeName->text = _currentUpgradeData->Name;
  // Saved levels start at 0 and are shown from 1, so an upgrade missing from the save reads "Lvl.
  // 1".
  if (CurrentUpgradeLevel) CurrentUpgradeLevel->text = fmt::format("Lvl. {0}", SaturatingAdd(SavedLevel(id), 1));

  const int price = UpgradeManager::NextLevelPrice(id);
  if (CoinsUpdatePrice) CoinsUpdatePrice->text = fmt::format("{}", price);
  const bool affordable = Balance() >= price;
  const bool adReady = ADManager::IsRewardAdvAvailable();
  PaintButton(CoinsUpdateButton, affordable);
  PaintButton(AdUpdateButton, adReady);

  // Exactly one buy button is meant to be visible, and the notification follows that one:
  // advertisement ready in one mode, price covered in the other.
  const bool adMode = InAdMode(id);
  ShowParent(CoinsUpdateButton, !adMode);
  ShowParent(AdUpdateButton, adMode);
  EnableNotification(adMode ? adReady : affordable);
}

void MainMenuBottomTab::SetUpgradeData(const UpgradeData& data) {
  _currentUpgradeData = data;
  UpdateView();
}

void MainMenuBottomTab::EnableNotification(bool enable) {
  if (Notification) Notification->SetActive(enable);
}

void MainMenuBottomTab::OnCoinsUpdatePressed() {
  if (!_currentUpgradeData) return;
  const int id = _currentUpgradeData->Id;
  // The balance is checked again at the press because it may have changed since the last paint. A
  // refused press plays the animation and does not count towards the advertisement.
  if (Balance() < UpgradeManager::NextLevelPrice(id)) {
    if (NoEnoughCoinsAnimation) NoEnoughCoinsAnimation->Play();
    return;
  }
  if (CoinsUpgrade) CoinsUpgrade(id);
  ++_upgradeCounter;
  // With AD_UpgradeCount at 3, the first two purchases leave the counter at 1 and 2, and the third
  // switches the button.
  if (_upgradeCounter >= DataManager::BaseData().AD_UpgradeCount) SwitchToAdMode();
}

void MainMenuBottomTab::OnAdUpdatePressed() {
  if (!_currentUpgradeData) return;
  if (!ADManager::IsRewardAdvAvailable()) {
    if (NoAdAnimation) NoAdAnimation->Play();
    return;
  }
  if (AdUpgrade) AdUpgrade(_currentUpgradeData->Id);
}

// Buying the same upgrade again and again for crystals is where the game asks for an
// advertisement instead; the upgrade manager lifts this after an advertisement purchase.
void MainMenuBottomTab::SwitchToAdMode() {
  // Needs upgrade data to be set, which OnCoinsUpdatePressed checks before calling.
  _upgradeCounter = 0;
  const int id = _currentUpgradeData->Id;
  if (id < 0) return;
  auto& flags = DataManager::PlayerData().UpgradeWithAD;
  // The list is extended with false up to this id. For id 2 and a list of 1, it grows to 3 and
  // just the last entry becomes true.
  if (flags.size() <= static_cast<std::size_t>(id)) flags.resize(static_cast<std::size_t>(id) + 1, false);
  flags[static_cast<std::size_t>(id)] = true;
  DataManager::SavePlayerData();
  UpdateView();
}

// Colours the button's own image and the parent's as its shadow; either may be missing. This
// changes the look only, so an inactive button can still be pressed and play its refusal
// animation.
void MainMenuBottomTab::PaintButton(engine::Button* button, bool active) const {
  if (!button) return;
  if (auto* face = button->gameObject().GetComponent<engine::Image>()) {
    face->color = active ? ActiveColorButton : InactiveColorButton;
  }
  engine::GameObject* holder = button->gameObject().parent();
  if (auto* shadow = holder ? holder->GetComponent<engine::Image>() : nullptr) {
    shadow->color = active ? ActiveColorButtonShadow : InactiveColorButtonShadow;
  }
}

// Walks the whole tree below root and turns tagged objects back to no rotation, so a tween cut off
// by a tab change does not leave them tilted. Untagged children are searched too; root itself is
// not turned.
void MainMenuBottomTab::ResetTweenElements(engine::GameObject& root) const {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject& child = *root.child(i);
    if (child.tag() == kTweenElementTag) child.transform().localRotation = engine::Quaternion::Identity();
    ResetTweenElements(child);
  }
}
