#pragma once

#include <functional>
#include <optional>

#include "data/UpgradeData.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Text;
}  // namespace engine

// One upgrade on the main menu's bottom panel: its level, its price, and a buy button for
// crystals or, once bought often enough in a row, for an advertisement. It sits on the tab's
// content panel; the top button that selects it may live elsewhere.
class MainMenuBottomTab : public engine::Component {
 public:
  using UpgradeCallback = std::function<void(int upgradeId)>;

  static constexpr const char* kTweenElementTag = "TweenElement";

  // Set by the layout.
  engine::Button* TabTopButton = nullptr;
  engine::GameObject* Notification = nullptr;
  engine::Button* CoinsUpdateButton = nullptr;
  engine::Text* CoinsUpdatePrice = nullptr;
  engine::Button* AdUpdateButton = nullptr;
  engine::Text* CurrentUpgradeLevel = nullptr;
  engine::Text* UpgradeName = nullptr;
  engine::Color ActiveColorButton = engine::Color::White();
  engine::Color ActiveColorButtonShadow = engine::Color::White();
  engine::Color InactiveColorButton = engine::Color::White();
  engine::Color InactiveColorButtonShadow = engine::Color::White();
  engine::Animation* NoEnoughCoinsAnimation = nullptr;
  engine::Animation* NoAdAnimation = nullptr;

  UpgradeCallback CoinsUpgrade;
  UpgradeCallback AdUpgrade;
  UpgradeCallback TabSelected;

  // Wires the three buttons once; the callbacks come from the menu.
  void Init(UpgradeCallback coinsUpgrade, UpgradeCallback adUpgrade, UpgradeCallback tabSelected);
  void SetSelected(bool selected);
  void UpdateView();
  void SetUpgradeData(const UpgradeData& data);
  void EnableNotification(bool enable);
  // The upgrade's id, 0 without one.
  int Id() const { return _currentUpgradeData ? _currentUpgradeData->Id : 0; }
  const std::optional<UpgradeData>& currentUpgradeData() const { return _currentUpgradeData; }
  int upgradeCounter() const { return _upgradeCounter; }

  // What the two buy buttons do when pressed.
  void OnCoinsUpdatePressed();
  void OnAdUpdatePressed();

 private:
  void PaintButton(engine::Button* button, bool active) const;
  void ResetTweenElements(engine::GameObject& root) const;
  void SwitchToAdMode();

  std::optional<UpgradeData> _currentUpgradeData;
  int _upgradeCounter = 0;
  bool _wired = false;
};
