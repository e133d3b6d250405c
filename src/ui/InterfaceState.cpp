#include "ui/InterfaceState.h"

#include <initializer_list>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ButtonValue.h"
#include "ui/MainMenuView.h"
#include "ui/OfflineIncomeView.h"
#include "ui/UserInterfaceManager.h"

namespace {

void AddScreens(nlohmann::json& screens, std::initializer_list<const engine::GameObject*> objects) {
  for (const engine::GameObject* object : objects) {
    if (object) screens[object->name()] = object->activeInHierarchy();
  }
}

const engine::GameObject* ObjectOf(const engine::Component* component) {
  return component ? &component->gameObject() : nullptr;
}

void AddTexts(nlohmann::json& texts, std::initializer_list<const engine::Text*> labels) {
  for (const engine::Text* label : labels) {
    if (label) texts[label->gameObject().name()] = label->text;
  }
}

}  // namespace

nlohmann::json InterfaceState::Screens(const UserInterfaceManager& m) {
  nlohmann::json screens = nlohmann::json::object();
  AddScreens(screens, {m.ADBlocker, m.GameInfo, m.TitleParentObject, ObjectOf(m.MainMenuView), m.SettingsParentObject,
                       m.InGameParentObject, m.BonusLevelTextObject, m.WinParent, m.WithADState, m.WithoutADState,
                       m.LoseParent, m.WithAD, m.WithoutAD, ObjectOf(m.OfflineIncomeView)});
  return screens;
}

nlohmann::json InterfaceState::Texts(const UserInterfaceManager& m) {
  nlohmann::json texts = nlohmann::json::object();
  AddTexts(texts, {m.Version, m.CurrentScoreText, m.CurrentCrystallText, m.CurrentLocationLevelText,
                   m.NextLocationLevelText, m.WinTitle, m.WinCurrentScore, m.WinTotalScore, m.KillPoint,
                   m.WinCrystallsCollected, m.WinCrystallsCount, m.LoseTitle, m.LoseDescription, m.LoseCurrentScore});
  if (m.WinGetADReward) AddTexts(texts, {m.WinGetADReward->_value});
  if (m.OfflineIncomeView) AddTexts(texts, {m.OfflineIncomeView->AwayText, m.OfflineIncomeView->CoinsCountText});
  return texts;
}
