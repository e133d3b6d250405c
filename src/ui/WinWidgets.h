/*
 * Holds the win screen's widgets as plain pointers, null until something sets them, with one
 * template that walks them by name. ForEachWidget hands its visitor a field's name together with a
 * reference to the pointer, so a visitor given a non-const struct can fill the fields as well as
 * read them. The struct deletes nothing it points to.
 */
#pragma once

#include <string_view>

namespace engine {
class Animation;
class Button;
class GameObject;
class Text;
}  // namespace engine

// Declarations suffice for the pointers below; a visitor that creates a widget or calls into it
// needs the full type where it is instantiated.
class AnimationEventHandler;
class ButtonValue;
class WinViewAnimationFinisher;
namespace Assets::Scripts::UI::Components {
class NextLocationSlider;
}

// The win screen: scores, crystals, the two button groups and the bar towards the next location.
struct WinWidgets {
  static constexpr std::string_view kScreen = "win";

  engine::GameObject* WinParent = nullptr;
  engine::Text* WinTitle = nullptr;
  engine::Text* WinCurrentScore = nullptr;
  engine::Text* WinTotalScore = nullptr;
  engine::Text* KillPoint = nullptr;
  engine::Text* WinCrystallsCollected = nullptr;
  engine::Text* WinCrystallsCount = nullptr;
  engine::GameObject* WithADState = nullptr;
  engine::GameObject* WithoutADState = nullptr;
  ButtonValue* WinGetADReward = nullptr;
  engine::Button* WinADTryAgain = nullptr;
  engine::Button* TapToPlayButton = nullptr;
  engine::Animation* WinADRewardAnimation = nullptr;
  ::AnimationEventHandler* WinADRewardAnimationEventHandler = nullptr;
  ::AnimationEventHandler* AnimationEventHandler = nullptr;
  // Optional: without the bar the win goes straight on to its buttons.
  ::Assets::Scripts::UI::Components::NextLocationSlider* NextLocationSlider = nullptr;
  ::WinViewAnimationFinisher* WinViewAnimationFinisher = nullptr;
  engine::GameObject* WinDiceObject = nullptr;
  engine::GameObject* WinDiceTextObject = nullptr;

  // A field added above reaches no visitor until it also gets a line here, with its string kept in
  // step by hand. NextLocationSlider is not visited, so a caller must deal with it separately.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("WinParent", self.WinParent);
    visit("WinTitle", self.WinTitle);
    visit("WinCurrentScore", self.WinCurrentScore);
    visit("WinTotalScore", self.WinTotalScore);
    visit("KillPoint", self.KillPoint);
    visit("WinCrystallsCollected", self.WinCrystallsCollected);
    visit("WinCrystallsCount", self.WinCrystallsCount);
    visit("WithADState", self.WithADState);
    visit("WithoutADState", self.WithoutADState);
    visit("WinGetADReward", self.WinGetADReward);
    visit("WinADTryAgain", self.WinADTryAgain);
    visit("TapToPlayButton", self.TapToPlayButton);
    visit("WinADRewardAnimation", self.WinADRewardAnimation);
    visit("WinADRewardAnimationEventHandler", self.WinADRewardAnimationEventHandler);
    visit("AnimationEventHandler", self.AnimationEventHandler);
    visit("WinViewAnimationFinisher", self.WinViewAnimationFinisher);
    visit("WinDiceObject", self.WinDiceObject);
    visit("WinDiceTextObject", self.WinDiceTextObject);
  }
};
