#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "data/DiceCustomize.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class RectTransform;
class Text;
struct Template;
}  // namespace engine

class ButtonValue;
class PagedScrollRect;
class SwipeElement;
namespace Assets::Scripts::Entities::UIComponents {
class ImageColorSwitcher;
}

// The skin shop's widgets: the grid of skins, the big spinning model of the browsed one, its
// name and price, and one main button whose role follows the skin's state. The customization
// menu drives it; it only shows.
class CustomizeMenuFullScreenView : public engine::Component {
 public:
  enum class MainButton : std::int32_t { Select = 0, Back = 1, Buy = 2, AD = 3, ADLoading = 4 };
  // Pack 0 of the colour switchers reads as available, pack 1 as not.
  static constexpr int kAvailableColors = 0;
  static constexpr int kUnavailableColors = 1;

  // Set by the layout.
  engine::Button* SelectButton = nullptr;
  engine::Button* SelectedButton = nullptr;
  ButtonValue* BuyButton = nullptr;
  Assets::Scripts::Entities::UIComponents::ImageColorSwitcher* BuyButtonColor = nullptr;
  ButtonValue* ADButton = nullptr;
  Assets::Scripts::Entities::UIComponents::ImageColorSwitcher* ADButtonColor = nullptr;
  ButtonValue* ADLoadingButton = nullptr;
  engine::Text* CustomizeName = nullptr;
  engine::Button* UndoButton = nullptr;
  engine::GameObject* DiceCustomizeParent = nullptr;
  engine::GameObject* ChangeDiceCustomizeEffect = nullptr;
  engine::Animation* CustomizeRotationAnimation = nullptr;
  engine::GameObject* DiceCustomizeSliderParent = nullptr;
  engine::GameObject* DiceCustomizeSliderPagesParent = nullptr;
  const engine::Template* SliderCustomizeElementPrefab = nullptr;
  engine::RectTransform* SliderCustomizeMask = nullptr;
  PagedScrollRect* SliderCustomize = nullptr;
  SwipeElement* SwipeCustomizeElement = nullptr;
  engine::GameObject* DicePriceParent = nullptr;
  engine::Text* DicePriceValue = nullptr;
  engine::Text* CrystallsCountText = nullptr;
  // Stands in the scene without behaviour.
  engine::GameObject* DiceCustomizeLocked = nullptr;

  // The role of the main button for a skin, first match wins: current, owned, affordable,
  // an advertisement ready, waiting for one.
  static MainButton SelectMainButton(const DiceCustomize& skin);

  const std::optional<DiceCustomize>& CurrentSelectedDice() const { return _currentSelectedDice; }

  void SelectDice(const DiceCustomize& skin);
  // Shows exactly the button of the skin's state; the buy label is the price of the tier on
  // sale (the lowest not owned), empty once everything is owned.
  MainButton SetMainButton(const DiceCustomize& skin);
  // The price line shows the skin's own tier cost, only while it is not owned.
  void ShowDicePrice(const DiceCustomize& skin);
  void CheckButtonsAwailable();
  void Open();
  void Close();
  void UpdateCoinsCount();

  engine::GameObject* ButtonObject(MainButton state);

 protected:
  void Awake() override;

 private:
  void BuildButtons();

  std::map<MainButton, engine::GameObject*> _buttons;
  std::optional<DiceCustomize> _currentSelectedDice;
};
