/*
 * Takes a snapshot of the interface as two JSON objects, both keyed by the names of game objects:
 * Screens tells which objects are active, Texts what the labels say. Each gathers pointers from
 * the interface manager's widget groups and from the skin shop, and hands them to a helper that
 * skips the null ones. A widget that is not set is therefore absent from the result, not reported
 * as false or empty. Nothing in the interface is changed.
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
    // The name is the key, so two objects of the same name share one entry and the later one in
    // the list wins. The state read is that in the hierarchy, so an object switched on under a
    // hidden parent reads false.
    if (object) screens[object->name()] = object->activeInHierarchy();
  }
}

// Lets components stand in the same list as plain objects; a null one stays null and is skipped by
// AddScreens.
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
    // Visibility is not looked at, so labels of hidden screens are reported with whatever text
    // they last held.
    if (label) texts[label->gameObject().name()] = label->text;
  }
}

}  // namespace

nlohmann::json InterfaceState::Screens(const UserInterfaceManager& m) {
  // Starts as an object, so the result is {} and not null even when no widget is set.
  nlohmann::json screens = nlohmann::json::object();
  AddScreens(screens, {m.Global.ADBlocker, m.Global.GameInfo, m.Title.TitleParentObject,
                       ObjectOf(m.Global.MainMenuView), m.Settings.SettingsParentObject, m.Hud.InGameParentObject,
                       m.Hud.BonusLevelTextObject, m.Win.WinParent, m.Win.WithADState, m.Win.WithoutADState,
                       m.Lose.LoseParent, m.Lose.WithAD, m.Lose.WithoutAD, ObjectOf(m.Global.OfflineIncomeView)});
  AddScreens(screens, {m.Locations.LocationMenuObject, m.Locations.LocationLocked, m.Locations.SelectedObject,
                       m.Locations.NewLocationNotificationInMenu, m.NewLocation.NewAchievementParent,
                       m.Tutorial.TutorialParentObject, m.Tutorial.TapTutorial, m.Tutorial.TutoralTimeParent,
                       ObjectOf(m.Tutorial.TutoralOkButton), ObjectOf(CustomizeView(m)), m.Pause.PauseParentObject});
  return screens;
}

nlohmann::json InterfaceState::Texts(const UserInterfaceManager& m) {
  nlohmann::json texts = nlohmann::json::object();
  AddTexts(texts, {m.Title.Version, m.Hud.CurrentScoreText, m.Hud.CurrentCrystallText, m.Hud.CurrentLocationLevelText,
                   m.Hud.NextLocationLevelText, m.Win.WinTitle, m.Win.WinCurrentScore, m.Win.WinTotalScore,
                   m.Win.KillPoint, m.Win.WinCrystallsCollected, m.Win.WinCrystallsCount, m.Lose.LoseTitle,
                   m.Lose.LoseDescription, m.Lose.LoseCurrentScore});
  // The label is reached through the button, so the button needs its own check before AddTexts can
  // test the label.
  if (m.Win.WinGetADReward) AddTexts(texts, {m.Win.WinGetADReward->_value});
  if (const OfflineIncomeView* offline = m.Global.OfflineIncomeView) {
    AddTexts(texts, {offline->AwayText, offline->CoinsCountText});
  }
  AddTexts(texts, {m.Locations.LocationName, m.Locations.LocationCurrentLevel, m.Locations.LocationDescriptionLocked,
                   m.Locations.LocationAchievementProgressText, m.NewLocation.NewAchievementNameText,
                   m.Tutorial.TutorialName, m.Tutorial.TutoralDesc, m.Tutorial.TutoralTimeText,
                   m.Tutorial.TutorialOkText});
  if (const CustomizeMenuFullScreenView* shop = CustomizeView(m)) {
    AddTexts(texts, {shop->CustomizeName, shop->DicePriceValue, shop->CrystallsCountText});
  }
  return texts;
}
