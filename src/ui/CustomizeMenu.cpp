/*
 * Runs the skin menu: builds a paged grid of cells and one large model per skin, then handles
 * browsing, choosing and buying. Presses and swipes move the browsed index, which is separate from
 * the skin in use kept in the player data; each move refills the full-screen view and swaps the
 * large model. Buying and unlocking save ownership first and then go through the same choosing and
 * browsing steps. Cells and models are looked up by number, so both lists keep the order of the
 * skins, with null where one could not be made.
 */
#include "ui/CustomizeMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/UIExtensions.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "progression/AchievementManager.h"
#include "ui/ButtonValue.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/DiceCustomizeSliderElement.h"
#include "ui/MainMenuView.h"
#include "ui/PagedScrollRect.h"
#include "ui/RotateAround.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

namespace {

using Analytics = AnalyticsResource_Message;

bool Owned(const DiceCustomize& skin) { return skin.Unlocked(DataManager::PlayerData().BuyedCustomize); }

int CurrentSkinIndex() { return DataManager::PlayerData().CurrentDiceCustomizeIndex; }

void Warn(const std::string& text) {
  LogSystem::Log(text, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}

}  // namespace

// The cells and the large models load from the same path: a prefix of "Gold/" gives
// "Dice/Gold/d20".
std::string CustomizeMenu::ModelPath(const DiceCustomize& skin) { return "Dice/" + skin.PrefabNamePrefix + "d20"; }

// Registered at creation, like the interface manager beside it, so the grid is built whenever
// the achievement manager reports.
void CustomizeMenu::Awake() {
  subscription_.Subscribe(this);
}

void CustomizeMenu::Start() { WireButtons(); }

void CustomizeMenu::OnDestroy() { Dispose(); }

void CustomizeMenu::Dispose() {
  subscription_.Cancel();
}

// Looked up on this menu's own object at each call; it can be null, so callers test it.
UserInterfaceManager* CustomizeMenu::Interface() const { return gameObject().GetComponent<UserInterfaceManager>(); }

// Tries the canvas set on the menu, then the interface manager's, and last the root canvas above
// this object.
engine::Canvas* CustomizeMenu::Canvas() const {
  if (MainCanvas) return MainCanvas;
  const UserInterfaceManager* ui = Interface();
  if (ui && ui->Global.MainCanvas) return ui->Global.MainCanvas;
  return engine::Canvas::RootCanvasOf(gameObject());
}

void CustomizeMenu::WireButtons() {
  UIExtensions::OnClick(OpenCustomizeMenuButton, [this] { OpenCustomizeMenu(); });
  UIExtensions::OnClick(BackgroundCloseCustomizeMenu, [this] { CloseCustomizeMenu(); });
  ::CustomizeMenuFullScreenView* view = CustomizeMenuFullScreenView;
  if (!view) return;
  UIExtensions::OnClick(view->UndoButton, [this] { CloseCustomizeMenu(); });
  if (view->SliderCustomize) view->SliderCustomize->PageShown.Subscribe([this](int page) { MarkPageDot(page); });
  if (view->SwipeCustomizeElement) {
    view->SwipeCustomizeElement->Swiped.Subscribe([this](bool next) { NextOrPreviousCustomizeInMenu(next); });
  }
  // SelectNewCustomize moves the cell marks and sends events but leaves the view alone, so the
  // view is refilled here to match the new choice.
  UIExtensions::OnClick(view->SelectButton, [this] {
    SelectNewCustomize();
    if (const DiceCustomize* skin = SkinAt(_currentSelectedElementInMenu)) FillCustomizeMenu(*skin);
  });
  if (view->BuyButton) view->BuyButton->AddOnClick([this] { BuyNewCustomize(); });
  if (view->ADButton) {
    view->ADButton->AddOnClick([this] {
      GEMP::Emit(EventType::Analytics::Resource,
                 Analytics(Analytics::FlowType::Source, Analytics::ItemType::Customize, Analytics::ItemId::AD,
                           DataManager::BaseData().RewardForWatchingAD));
      WatchAD();
    });
  }
}

void CustomizeMenu::WatchAD() {
  if (UserInterfaceManager* ui = Interface()) ui->WatchAD();
}

// ---- the grid ----

void CustomizeMenu::AchievementManagerInitializationComplete(const Payload&) { BuildGrid(); }

void CustomizeMenu::BuildGrid() {
  // Cells already present mean the grid stands, so a repeated report does not build it twice.
  if (!CustomizeMenuFullScreenView || !_customizeSliderElements.empty()) return;
  // Must come before the pages: BuildCell hands the finished mask to each cell.
  ComputeMask();
  const std::vector<DiceCustomize>& skins = AchievementManager::DiceCustomize();
  const int count = static_cast<int>(skins.size());
  // Rounds up so a part-filled last page counts: with 9 cells to a page, 9 skins need 1 page, 10
  // need (10 + 9 - 1) / 9 = 2, and none need 0.
  const int pages = (count + _elementsInCustomizeGrid - 1) / _elementsInCustomizeGrid;
  for (int page = 0; page < pages; ++page) BuildPage(page, skins);
  for (const DiceCustomize& skin : skins) BuildLargeModel(skin);
}

void CustomizeMenu::ComputeMask() {
  const engine::Canvas* canvas = Canvas();
  if (!canvas) return;
  const engine::Vector2 screen = canvas->screenSize();
  const engine::RectTransform* visible = CustomizeMenuFullScreenView->SliderCustomizeMask;
  const float width = visible ? visible->rect().width : screen.x / canvas->scaleFactor();
  // The width is in canvas units and the mask in screen pixels, hence the scale factor. On a
  // screen 1080 wide with scale 2, a visible width of 500 covers 1000 pixels and leaves (1080 -
  // 1000) * 0.5 = 40 on the left, plus the offset. Without a mask object the width fills the
  // screen and only the offset remains.
  const float left = (screen.x - width * canvas->scaleFactor()) * 0.5f + _maskOffsetForDice;
  _mask = {left, 0, screen.x - left, screen.y};
}

void CustomizeMenu::BuildPage(int page, const std::vector<DiceCustomize>& skins) {
  ::CustomizeMenuFullScreenView& view = *CustomizeMenuFullScreenView;
  engine::GameObject* grid = scene().Instantiate(kPageResource, view.DiceCustomizeSliderParent);
  // One dot per page, added in page order, because MarkPageDot matches a dot to its page by child
  // position.
  scene().Instantiate(kPageDotResource, view.DiceCustomizeSliderPagesParent);
  if (!grid) return;
  const int first = page * _elementsInCustomizeGrid;
  // The last page stops at the end of the list: with 9 to a page and 10 skins, page 1 runs from 9
  // to 10 and gets one cell.
  const int end = std::min(first + _elementsInCustomizeGrid, static_cast<int>(skins.size()));
  for (int index = first; index < end; ++index) BuildCell(*grid, index, skins[static_cast<std::size_t>(index)]);
}

void CustomizeMenu::BuildCell(engine::GameObject& page, int index, const DiceCustomize& skin) {
  const engine::Template* prefab = CustomizeMenuFullScreenView->SliderCustomizeElementPrefab;
  engine::GameObject* object = prefab ? scene().Instantiate(*prefab, &page) : nullptr;
  auto* cell = object ? object->GetComponent<DiceCustomizeSliderElement>() : nullptr;
  if (!cell) {
    Warn("CustomizeMenu: the cell template has no DiceCustomizeSliderElement");
    // The empty entry holds the place, so the cells after it still sit at their skin's index.
    _customizeSliderElements.push_back(nullptr);
    return;
  }
  cell->SetModel(scene().Instantiate(ModelPath(skin), cell->ModelParent));
  cell->SetRectMask(_mask);
  const TierType* tier = skin.Tier(DataManager::BaseData().TierTypesDictionary);
  // The requirement is the price of the skin's tier; a skin whose tier is not found shows an empty
  // text.
  cell->SetRequirement(tier ? fmt::format("{0}", tier->Cost.Count) : std::string());
  cell->SetSelected(false);
  if (index == CurrentSkinIndex()) cell->SetSelected(true);
  cell->SetLocked(!Owned(skin));
  // The index is captured by value, as each cell needs its own. Pressing the cell already browsed
  // does nothing, so the change animation and effect are not restarted.
  UIExtensions::OnClick(cell->SelectCustomizeButton, [this, index] {
    if (index != _currentSelectedElementInMenu) SelectCustomizeWithIndex(index);
  });
  _customizeSliderElements.push_back(cell);
}

void CustomizeMenu::BuildLargeModel(const DiceCustomize& skin) {
  engine::GameObject* model = scene().Instantiate(ModelPath(skin), CustomizeMenuFullScreenView->DiceCustomizeParent);
  if (model) {
    // Hidden until ShowSelectedCustomize picks it; otherwise all the large models would stand in
    // the same place together.
    model->SetActive(false);
    auto& spin = model->AddComponent<RotateAround>();
    spin.Direction = engine::Vector3::Up();
    spin.Speed = kModelSpinSpeed;
  }
  // Added even when null, so the model's position in the list stays the skin's.
  _customizeDiceModels.push_back(model);
}

// ---- browsing ----

const DiceCustomize* CustomizeMenu::SkinAt(int index) const {
  const auto& skins = AchievementManager::DiceCustomize();
  // An index outside the list gives null, which callers take as nothing to show or choose.
  if (index < 0 || index >= static_cast<int>(skins.size())) return nullptr;
  return &skins[static_cast<std::size_t>(index)];
}

DiceCustomizeSliderElement* CustomizeMenu::Cell(int index) const {
  // Null covers both an index out of range and a cell that could not be built, so marking a cell
  // before the grid exists has no effect.
  if (index < 0 || index >= static_cast<int>(_customizeSliderElements.size())) return nullptr;
  return _customizeSliderElements[static_cast<std::size_t>(index)];
}

// Selected marks the skin being browsed; SetCurrent below marks the one in use. The two differ
// while the player looks around.
void CustomizeMenu::SetSelected(int index, bool selected) {
  if (DiceCustomizeSliderElement* cell = Cell(index)) cell->SetSelected(selected);
}

void CustomizeMenu::SetCurrent(int index, bool current) {
  if (DiceCustomizeSliderElement* cell = Cell(index)) cell->SetCurrent(current);
}

// To the page holding the browsed skin: scrolling by the skin's place in the whole list would stop
// between pages and cut their cells.
void CustomizeMenu::ScrollToPosition() {
  PagedScrollRect* slider = CustomizeMenuFullScreenView ? CustomizeMenuFullScreenView->SliderCustomize : nullptr;
  if (!slider) return;
  // Whole-number division gives the page: with 9 cells to a page, skin 13 is on page 1 and skin 8
  // on page 0.
  const int page = _currentSelectedElementInMenu / _elementsInCustomizeGrid;
  slider->ShowPage(page);
  MarkPageDot(page);
}

// Sets every dot, not just the new one, so the page left behind goes back to normal size and
// fades.
void CustomizeMenu::MarkPageDot(int page) {
  engine::GameObject* dots = CustomizeMenuFullScreenView ? CustomizeMenuFullScreenView->DiceCustomizeSliderPagesParent : nullptr;
  if (!dots) return;
  for (std::size_t i = 0; i < dots->childCount(); ++i) {
    engine::GameObject& dot = *dots->child(i);
    const bool current = static_cast<int>(i) == page;
    const float scale = current ? kCurrentPageDotScale : 1.0f;
    dot.transform().localScale = {scale, scale, 1};
    if (auto* image = dot.GetComponent<engine::Image>()) image->color.a = current ? 1.0f : kOtherPageDotAlpha;
  }
}

void CustomizeMenu::OpenCustomizeMenu() {
  GEMP::Emit(EventType::Analytics::CustomizeClick);
  UserInterfaceManager* ui = Interface();
  if (ui && ui->Global.MainMenuView) ui->Global.MainMenuView->Close();
  // The old mark goes before the index is overwritten; afterwards nothing would remember which
  // cell to clear. Browsing then restarts from the skin in use, not from the last one looked at.
  SetSelected(_currentSelectedElementInMenu, false);
  _currentSelectedElementInMenu = CurrentSkinIndex();
  SetSelected(_currentSelectedElementInMenu, true);
  SetCurrent(_currentSelectedElementInMenu, true);
  ScrollToPosition();
  // Shown directly, without the change animation and effect that browsing plays.
  if (const DiceCustomize* skin = SkinAt(_currentSelectedElementInMenu)) {
    FillCustomizeMenu(*skin);
    ShowSelectedCustomize(*skin);
  }
  if (ui) ui->SetBackgroundPower(UserInterfaceManager::BackgroundPower::Medium);
  if (CustomizeMenuFullScreenView) CustomizeMenuFullScreenView->Open();
}

void CustomizeMenu::CloseCustomizeMenu() {
  if (CustomizeMenuFullScreenView) CustomizeMenuFullScreenView->Close();
  UserInterfaceManager* ui = Interface();
  if (!ui) return;
  if (ui->Global.MainMenuView) ui->Global.MainMenuView->Open();
  ui->SetBackgroundPower(UserInterfaceManager::BackgroundPower::Low);
}

void CustomizeMenu::NextOrPreviousCustomizeInMenu(bool next) {
  const int count = static_cast<int>(AchievementManager::DiceCustomize().size());
  if (count == 0) return;
  SetSelected(_currentSelectedElementInMenu, false);
  _currentSelectedElementInMenu += next ? 1 : -1;
  // Wraps at both ends: with 5 skins, next from 4 gives 5 and so 0, and previous from 0 gives -1
  // and so 4.
  if (_currentSelectedElementInMenu >= count) _currentSelectedElementInMenu = 0;
  if (_currentSelectedElementInMenu < 0) _currentSelectedElementInMenu = count - 1;
  SetSelected(_currentSelectedElementInMenu, true);
  ScrollToPosition();
  // An earlier change may still be waiting to hide the effect and would cut the new one short.
  StopAllRoutines();
  StartRoutine(ShowNewCustomizeWithDelay());
}

// Unlike NextOrPreviousCustomizeInMenu, this leaves the grid on the page it shows.
void CustomizeMenu::SelectCustomizeWithIndex(int index) {
  SetSelected(_currentSelectedElementInMenu, false);
  _currentSelectedElementInMenu = index;
  SetSelected(index, true);
  StopAllRoutines();
  StartRoutine(ShowNewCustomizeWithDelay());
}

engine::Routine CustomizeMenu::ShowNewCustomizeWithDelay() {
  ::CustomizeMenuFullScreenView* view = CustomizeMenuFullScreenView;
  if (!view) co_return;
  if (view->CustomizeRotationAnimation) {
    view->CustomizeRotationAnimation->Stop();
    view->CustomizeRotationAnimation->Play();
  }
  // Switched off and on again so that an effect left over from the previous change starts afresh.
  UIExtensions::Show(view->ChangeDiceCustomizeEffect, false);
  UIExtensions::Show(view->ChangeDiceCustomizeEffect, true);
  if (const DiceCustomize* skin = SkinAt(_currentSelectedElementInMenu)) {
    FillCustomizeMenu(*skin);
    ShowSelectedCustomize(*skin);
  }
  // The new skin is already in place by now; the wait only decides how long the effect stays
  // visible.
  co_await engine::WaitForSeconds{delayForShowingNextCustomize};
  UIExtensions::Show(view->ChangeDiceCustomizeEffect, false);
}

void CustomizeMenu::ShowSelectedCustomize(const DiceCustomize& skin) {
  for (std::size_t i = 0; i < _customizeDiceModels.size(); ++i) {
    // The skin's Id serves as its place in the model list, so Ids have to follow the list order.
    // An Id outside it hides every model, and the check below ends the method.
    UIExtensions::Show(_customizeDiceModels[i], static_cast<int>(i) == skin.Id);
  }
  if (skin.Id < 0 || skin.Id >= static_cast<int>(_customizeDiceModels.size())) return;
  engine::GameObject* model = _customizeDiceModels[static_cast<std::size_t>(skin.Id)];
  if (!model) return;
  for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // Ownership is read again at each showing, so a skin just bought loses its closed look the
    // next time it is shown.
    renderer->material().SetInt(_closedPropId, Owned(skin) ? 0 : 1);
  }
}

// Updates the view's texts and buttons only; the large model is ShowSelectedCustomize's work, so a
// change of skin calls both.
void CustomizeMenu::FillCustomizeMenu(const DiceCustomize& skin) {
  ::CustomizeMenuFullScreenView* view = CustomizeMenuFullScreenView;
  if (!view) return;
  view->SelectDice(skin);
  view->SetMainButton(skin);
  view->ShowDicePrice(skin);
  view->CheckButtonsAwailable();
}

void CustomizeMenu::RefillShown() {
  if (!CustomizeMenuFullScreenView) return;
  // The skin the view holds comes first; the browsed one is used only while the view holds none.
  if (const auto& shown = CustomizeMenuFullScreenView->CurrentSelectedDice()) {
    FillCustomizeMenu(*shown);
  } else if (const DiceCustomize* skin = SkinAt(_currentSelectedElementInMenu)) {
    FillCustomizeMenu(*skin);
  }
}

// ---- owning ----

void CustomizeMenu::SelectNewCustomize(std::optional<int> index) {
  // Without an index, as from the select button, the browsed skin is chosen.
  const int chosen = index.value_or(_currentSelectedElementInMenu);
  const DiceCustomize* skin = SkinAt(chosen);
  if (!skin) return;
  // The old mark is cleared before the event goes out, because CurrentSkinIndex reads the player
  // data and a listener may change it.
  SetCurrent(CurrentSkinIndex(), false);
  SetCurrent(chosen, true);
  GEMP::Emit(EventType::Achievement::SelectNewCustomize, chosen);
  EventAnalytics_Message pick;
  pick.SkinId = skin->Id;
  GEMP::Emit(EventType::Analytics::PickSkin, pick);
}

void CustomizeMenu::BuyNewCustomize() {
  if (!CustomizeMenuFullScreenView) return;
  // A copy, because unlocking refills the view and with it the skin the view holds.
  const std::optional<DiceCustomize> skin = CustomizeMenuFullScreenView->CurrentSelectedDice();
  if (!skin) return;
  const TierType* tier = skin->Tier(DataManager::BaseData().TierTypesDictionary);
  // Payment comes before the unlock: without a tier or enough resources nothing is unlocked and no
  // analytics are sent.
  if (!tier || !ResourceManager::SpendResourceByType(tier->Cost, false, false)) return;
  const int price = tier->Cost.Count;
  CustomizeUnlocked(skin->Id);
  GEMP::Emit(EventType::Analytics::Resource,
             Analytics(Analytics::FlowType::Sink, Analytics::ItemType::Customize, Analytics::ItemId::RandomSkin, price));
}

void CustomizeMenu::CustomizeUnlocked(int index) {
  const auto& skins = DataManager::BaseData().DiceCustomize;
  if (index < 0 || index >= static_cast<int>(skins.size())) {
    Warn(fmt::format("CustomizeMenu: no skin at {} to unlock", index));
    return;
  }
  const DiceCustomize skin = skins[static_cast<std::size_t>(index)];
  // Ownership is recorded before the steps below, since the refill and the model's closed look
  // both depend on it.
  DataManager::PlayerData().BuyedCustomize.push_back(skin.Id);
  DataManager::SavePlayerData();
  if (DiceCustomizeSliderElement* cell = Cell(index)) cell->SetLocked(false);
  // An unlocked skin is put to use at once, and the next call browses to it so that the view and
  // the large model follow.
  SelectNewCustomize(skin.Id);
  SelectCustomizeWithIndex(skin.Id);
}

void CustomizeMenu::CustomizeUnlocked(const Payload& data) {
  // Unlocks arriving as events take the same path as a purchase but spend nothing here; a payload
  // that is not an int is ignored.
  if (data.Is<int>()) CustomizeUnlocked(data.As<int>());
}

// ---- refills ----

void CustomizeMenu::I_UpdateResource(const Payload&) {
  // Only the coin count is renewed; the price and buttons wait for the next refill.
  if (CustomizeMenuFullScreenView) CustomizeMenuFullScreenView->UpdateCoinsCount();
}

// Refilling runs the view's button check again now that an advertisement has loaded.
void CustomizeMenu::I_ADLoaded(const Payload&) { RefillShown(); }

// The interface manager beside this menu heard it first and has paid the crystals.
void CustomizeMenu::I_EventFreeResourceAD(const Payload&) { RefillShown(); }
