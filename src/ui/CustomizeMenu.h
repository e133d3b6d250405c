#pragma once

#include <optional>
#include <vector>

#include "core/BusSubscription.h"
#include "core/events/IADLoaded.h"
#include "core/events/IEventAchievementManagerInitializationComplete.h"
#include "core/events/IEventCustomizeUnlocked.h"
#include "core/events/IEventFreeResourceAD.h"
#include "core/events/IUpdateResource.h"
#include "data/DiceCustomize.h"
#include "engine/math/Vector4.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
}  // namespace engine

class CustomizeMenuFullScreenView;
class DiceCustomizeSliderElement;
class UserInterfaceManager;

// The skin shop behind the main menu's skins button: pages of nine skins, the big model of the
// browsed one, and buying, choosing and free crystals for an advertisement. It stands on the
// interface's canvas next to the interface manager, which it asks for the main menu, the dimmer
// and the advertisement; everything else it hears on the bus.
class CustomizeMenu : public engine::Component,
                      public IEventAchievementManagerInitializationComplete,
                      public IEventCustomizeUnlocked,
                      public IUpdateResource,
                      public IADLoaded,
                      public IEventFreeResourceAD {
 public:
  static constexpr float delayForShowingNextCustomize = 0.5f;
  static constexpr int _elementsInCustomizeGrid = 9;
  static constexpr float _maskOffsetForDice = 1;
  static constexpr float kModelSpinSpeed = 50;
  static constexpr const char* kPageResource = "CustomizeElementsGrid";
  static constexpr const char* kPageDotResource = "CustomizeElementsPageDot";
  // The dot of the page in view stands out; the others fade back.
  static constexpr float kCurrentPageDotScale = 1.4f;
  static constexpr float kOtherPageDotAlpha = 0.3f;

  // Set by the layout.
  ::CustomizeMenuFullScreenView* CustomizeMenuFullScreenView = nullptr;
  engine::Button* OpenCustomizeMenuButton = nullptr;
  engine::Button* BackgroundCloseCustomizeMenu = nullptr;
  // The interface manager's canvas (or the one this stands on) when left unset.
  engine::Canvas* MainCanvas = nullptr;

  // "Dice/" + prefix + "d20": the model every skin is shown with.
  static std::string ModelPath(const DiceCustomize& skin);

  void OpenCustomizeMenu();
  void CloseCustomizeMenu();
  void NextOrPreviousCustomizeInMenu(bool next);
  void SelectCustomizeWithIndex(int index);
  engine::Routine ShowNewCustomizeWithDelay();
  void ShowSelectedCustomize(const DiceCustomize& skin);
  // Makes skin `index` (the browsed one when none) the current skin.
  void SelectNewCustomize(std::optional<int> index = std::nullopt);
  void BuyNewCustomize();
  void CustomizeUnlocked(int index);
  void FillCustomizeMenu(const DiceCustomize& skin);
  void WatchAD();

  int currentSelectedElementInMenu() const { return _currentSelectedElementInMenu; }
  const std::vector<engine::GameObject*>& customizeDiceModels() const { return _customizeDiceModels; }
  const std::vector<DiceCustomizeSliderElement*>& customizeSliderElements() const { return _customizeSliderElements; }
  engine::Vector4 mask() const { return _mask; }

  // IEventAchievementManagerInitializationComplete
  void AchievementManagerInitializationComplete(const Payload& data) override;
  // IEventCustomizeUnlocked
  void CustomizeUnlocked(const Payload& data) override;
  // IUpdateResource
  void I_UpdateResource(const Payload& data) override;
  // IADLoaded
  void I_ADLoaded(const Payload& data) override;
  // IEventFreeResourceAD
  void I_EventFreeResourceAD(const Payload& data) override;

  void Dispose() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WireButtons();
  void BuildGrid();
  void ComputeMask();
  void BuildPage(int page, const std::vector<DiceCustomize>& skins);
  void BuildCell(engine::GameObject& page, int index, const DiceCustomize& skin);
  void BuildLargeModel(const DiceCustomize& skin);
  void RefillShown();
  void ScrollToPosition();
  void MarkPageDot(int page);
  void SetSelected(int index, bool selected);
  void SetCurrent(int index, bool current);
  DiceCustomizeSliderElement* Cell(int index) const;
  const DiceCustomize* SkinAt(int index) const;
  UserInterfaceManager* Interface() const;
  engine::Canvas* Canvas() const;

  int _currentSelectedElementInMenu = 0;
  std::vector<engine::GameObject*> _customizeDiceModels;
  std::vector<DiceCustomizeSliderElement*> _customizeSliderElements;
  engine::Vector4 _mask;
  const char* _closedPropId = "_Closed";

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
