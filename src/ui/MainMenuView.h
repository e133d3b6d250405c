#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/UiEvent.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

class ButtonValue;
class MainMenuBottomTab;

// The screen between levels: balance, start and settings (wired by the interface manager),
// free crystals for an advertisement, two notification dots and the upgrade tabs. It only
// raises events; the upgrade rules are the upgrade manager's.
class MainMenuView : public engine::Component {
 public:
  static constexpr const char* kIsViewOpened = "IsViewOpened";
  static constexpr const char* kIsPanelOpened = "IsPanelOpened";

  // Set by the layout.
  engine::Button* StartGameButton = nullptr;
  engine::Button* SettingsButton = nullptr;
  engine::GameObject* LocationNotification = nullptr;
  engine::GameObject* AchievementNotification = nullptr;
  engine::Text* MenuTotalJumpScoreText = nullptr;
  engine::Text* CrystallsCountText = nullptr;
  ButtonValue* ADButton = nullptr;
  engine::Animator* BottomPanelAnimator = nullptr;
  engine::Button* CloseBottomPanel = nullptr;
  std::vector<MainMenuBottomTab*> TabsList;
  // Placed in the scene; nothing in code drives them.
  engine::Button* DisableAdvButton = nullptr;
  engine::Button* LocationButton = nullptr;
  engine::Button* AchievementButton = nullptr;
  engine::GameObject* BottomBannerParent = nullptr;
  engine::GameObject* UpgradeParticle = nullptr;

  // Raised when the free-crystals button is pressed with a rewarded advertisement ready.
  UiEvent<> WatchAD;
  // Declared for the scene; never raised.
  UiEvent<int> WatchUpgradeAD;

  void Open();
  void Close();
  void UpdateCoinsCount();
  void UpdateUpgradeTabs();
  void UpdateAdButtonState();
  void SelectTab(int tabId);
  void UnSelectTabs();
  void HideButtonPanel();
  void CoinsUpgrade(int tabId);
  void AdUpgrade(int tabId);
  void PlayUpgradeParticle(int) {}

  MainMenuBottomTab* TabById(int tabId) const;
  engine::Canvas* canvas() const { return _canvas; }

 protected:
  void Awake() override;

 private:
  void InitTabs();
  void UpdateLocationNotification();
  void UpdateAchievementNotification();
  void OnADButtonPressed();

  std::map<int, MainMenuBottomTab*> _tabsDic;
  engine::Canvas* _canvas = nullptr;
};
