/*
 * Turns one skin's state into what the shop shows: the role of its main button, the price line and
 * the colours of the buy and advertisement buttons. SelectMainButton decides the role from the
 * player's data, the skin's tier and the advertisement state; SetMainButton and ShowDicePrice each
 * ask it afresh, so neither needs the other to have run. CheckButtonsAwailable works on the skin
 * kept by SelectDice, which therefore has to come first.
 */
#include "ui/CustomizeMenuFullScreenView.h"

#include <fmt/format.h>

#include "core/UIExtensions.h"
#include "data/DataManager.h"
#include "data/ElementsUtils.h"
#include "data/ResourceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ADManager.h"
#include "ui/ButtonValue.h"
#include "ui/ImageColorSwitcher.h"

namespace {

template <class Widget>
engine::GameObject* ObjectOf(Widget* widget) {
  return widget ? &widget->gameObject() : nullptr;
}

bool Owned(const DiceCustomize& skin) { return skin.Unlocked(DataManager::PlayerData().BuyedCustomize); }

const TierType* TierOf(const DiceCustomize& skin) { return skin.Tier(DataManager::BaseData().TierTypesDictionary); }

// A skin whose tier is not found counts as not affordable, so while it is not owned it falls
// through to the advertisement roles.
bool Affordable(const DiceCustomize& skin) {
  const TierType* tier = TierOf(skin);
  return tier && ResourceManager::HasResourceByType(tier->Cost, false);
}

}  // namespace

void CustomizeMenuFullScreenView::Awake() {
  const std::string reward = fmt::format("+{0}", DataManager::BaseData().RewardForWatchingAD);
  if (ADButton) ADButton->SetValue(reward);
  if (ADLoadingButton) ADLoadingButton->SetValue(reward);
}

CustomizeMenuFullScreenView::MainButton CustomizeMenuFullScreenView::SelectMainButton(const DiceCustomize& skin) {
  // Tested before ownership, because the current skin would otherwise be offered for selection
  // again.
  if (skin.Id == DataManager::PlayerData().CurrentDiceCustomizeIndex) return MainButton::Back;
  if (Owned(skin)) return MainButton::Select;
  if (Affordable(skin)) return MainButton::Buy;
  if (ADManager::IsRewardAdvAvailable()) return MainButton::AD;
  return MainButton::ADLoading;
}

void CustomizeMenuFullScreenView::SelectDice(const DiceCustomize& skin) {
  _currentSelectedDice = skin;
  if (CustomizeName) CustomizeName->text = skin.Name;
}

void CustomizeMenuFullScreenView::BuildButtons() {
  _buttons = {{MainButton::Select, ObjectOf(SelectButton)},
              {MainButton::Back, ObjectOf(SelectedButton)},
              {MainButton::Buy, ObjectOf(BuyButton)},
              {MainButton::AD, ObjectOf(ADButton)},
              {MainButton::ADLoading, ObjectOf(ADLoadingButton)}};
}

engine::GameObject* CustomizeMenuFullScreenView::ButtonObject(MainButton state) {
  // The map is filled on first use, so the layout must have set the buttons by then; a widget
  // assigned later is not picked up.
  if (_buttons.empty()) BuildButtons();
  const auto found = _buttons.find(state);
  return found == _buttons.end() ? nullptr : found->second;
}

CustomizeMenuFullScreenView::MainButton CustomizeMenuFullScreenView::SetMainButton(const DiceCustomize& skin) {
  const TierType* onSale = ElementsUtils::CalcCurrentTier();
  if (BuyButton) BuyButton->SetValue(onSale ? fmt::format("{0}", onSale->Cost.Count) : std::string());
  const MainButton state = SelectMainButton(skin);
  // Goes through all five roles, not only the new one, so the button left over from the previously
  // browsed skin is switched off too.
  for (MainButton each : {MainButton::Select, MainButton::Back, MainButton::Buy, MainButton::AD, MainButton::ADLoading}) {
    UIExtensions::Show(ButtonObject(each), each == state);
  }
  return state;
}

void CustomizeMenuFullScreenView::ShowDicePrice(const DiceCustomize& skin) {
  const MainButton state = SelectMainButton(skin);
  UIExtensions::Show(DicePriceParent, state == MainButton::Buy || state == MainButton::AD || state == MainButton::ADLoading);
  const TierType* tier = TierOf(skin);
  if (DicePriceValue) DicePriceValue->text = tier ? fmt::format("{0}", tier->Cost.Count) : std::string();
}

void CustomizeMenuFullScreenView::CheckButtonsAwailable() {
  // Before the first SelectDice there is no skin to judge, and the buy button takes the
  // unavailable colours.
  const bool affordable = _currentSelectedDice && Affordable(*_currentSelectedDice);
  if (BuyButtonColor) BuyButtonColor->SetColor(affordable ? kAvailableColors : kUnavailableColors);
  if (ADButtonColor) ADButtonColor->SetColor(ADManager::IsRewardAdvAvailable() ? kAvailableColors : kUnavailableColors);
}

void CustomizeMenuFullScreenView::Open() { gameObject().SetActive(true); }

void CustomizeMenuFullScreenView::Close() { gameObject().SetActive(false); }

void CustomizeMenuFullScreenView::UpdateCoinsCount() {
  if (CrystallsCountText) {
    CrystallsCountText->text = fmt::format("{0}", ResourceManager::HasResourceByType(ResourceType::MONEY, false));
  }
}
