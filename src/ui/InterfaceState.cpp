/*
 * Reads the interface manager's widgets into two flat JSON objects, one of visibility flags and
 * one of label texts. Both are built from fixed lists of pointers handed to small helpers that
 * skip null entries, so an unassigned widget is missing from the result instead of being reported
 * as false or empty. Keys are object names: when two listed objects share a name, the later one
 * overwrites the earlier.
 */
#include "ui/InterfaceState.h"

#include <initializer_list>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "ui/ButtonValue.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/MainMenuView.h"
#include "ui/OfflineIncomeView.h"
#include "ui/UserInterfaceManager.h"

namespace {

void AddScreens(nlohmann::json& screens, std::initializer_list<const engine::GameObject*> objects) {
  for (const engine::GameObject* object : objects) {
    // A panel that is switched on under an inactive parent is reported as false.
    if (object) screens[object->name()] = object->activeInHierarchy();
  }
}

// Lets components stand in the same list as plain objects, with null passed through for AddScreens
// to skip.
const engine::GameObject* ObjectOf(const engine::Component* component) {
  return component ? &component->gameObject() : nullptr;
}

// The skin shop stands beside the interface manager on the canvas.
const CustomizeMenuFullScreenView* CustomizeView(const UserInterfaceManager& m) {
  const auto* menu = m.gameObject().GetComponent<CustomizeMenu>();
  return menu ? menu->CustomizeMenuFullScreenView : nullptr;
}

void AddTexts(nlohmann::json& texts, std::initializer_list<const engine::Text*> labels) {
  for (const engine::Text* label : labels) {
    // The text is taken whether or not the label is visible, so it has to be read together with
    // Screens.
    if (label) texts[label->gameObject().name()] = label->text;
  }
}

}  // namespace

nlohmann::json InterfaceState::Screens(const UserInterfaceManager& m) {
  // Starts as an empty object, because a default JSON value would serialize as null if nothing
  // were added.
  nlohmann::json screens = nlohmann::json::object();
  AddScreens(screens, {m.ADBlocker, m.GameInfo, m.TitleParentObject, ObjectOf(m.MainMenuView), m.SettingsParentObject,
                       m.InGameParentObject, m.BonusLevelTextObject, m.WinParent, m.WithADState, m.WithoutADState,
                       m.LoseParent, m.WithAD, m.WithoutAD, ObjectOf(m.OfflineIncomeView)});
  AddScreens(screens, {m.LocationMenuObject, m.LocationLocked, m.SelectedObject, m.NewLocationNotificationInMenu,
                       m.NewAchievementParent, m.TutorialParentObject, m.TapTutorial, m.TutoralTimeParent,
                       ObjectOf(m.TutoralOkButton), ObjectOf(CustomizeView(m))});
  return screens;
}

nlohmann::json InterfaceState::Texts(const UserInterfaceManager& m) {
  nlohmann::json texts = nlohmann::json::object();
  AddTexts(texts, {m.Version, m.CurrentScoreText, m.CurrentCrystallText, m.CurrentLocationLevelText,
                   m.NextLocationLevelText, m.WinTitle, m.WinCurrentScore, m.WinTotalScore, m.KillPoint,
                   m.WinCrystallsCollected, m.WinCrystallsCount, m.LoseTitle, m.LoseDescription, m.LoseCurrentScore});
  // The owner is checked here because its label pointer is read while the list is being built,
  // before AddTexts can test anything.
  if (m.WinGetADReward) AddTexts(texts, {m.WinGetADReward->_value});
  if (m.OfflineIncomeView) AddTexts(texts, {m.OfflineIncomeView->AwayText, m.OfflineIncomeView->CoinsCountText});
  AddTexts(texts, {m.LocationName, m.LocationCurrentLevel, m.LocationDescriptionLocked,
                   m.LocationAchievementProgressText, m.NewAchievementNameText, m.TutorialName, m.TutoralDesc,
                   m.TutoralTimeText, m.TutorialOkText});
  if (const CustomizeMenuFullScreenView* shop = CustomizeView(m)) {
    AddTexts(texts, {shop->CustomizeName, shop->DicePriceValue, shop->CrystallsCountText});
  }
  return texts;
}
