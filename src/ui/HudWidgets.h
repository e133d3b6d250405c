/*
 * Holds the widgets of the display during play and lists them by name for generic code. The
 * pointers start null, and ForEachWidget hands each one to a visitor together with its name.
 */
#pragma once

#include <string_view>

namespace engine {
class Animation;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The heads-up display during play.
struct HudWidgets {
  static constexpr std::string_view kScreen = "HUD";

  engine::GameObject* InGameParentObject = nullptr;
  engine::Text* CurrentScoreText = nullptr;
  engine::Text* CurrentCrystallText = nullptr;
  engine::Slider* LevelProgress = nullptr;
  engine::Text* CurrentLocationLevelText = nullptr;
  engine::Text* NextLocationLevelText = nullptr;
  engine::Animation* BonusLevelAnimation = nullptr;
  engine::GameObject* BonusLevelTextObject = nullptr;

  // Self may be const or not, and the visitor gets the member itself, so it can read or assign it.
  // The pointer types differ, so the visitor must accept them all. A new widget needs its own line
  // here to be visited.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("InGameParentObject", self.InGameParentObject);
    visit("CurrentScoreText", self.CurrentScoreText);
    visit("CurrentCrystallText", self.CurrentCrystallText);
    visit("LevelProgress", self.LevelProgress);
    visit("CurrentLocationLevelText", self.CurrentLocationLevelText);
    visit("NextLocationLevelText", self.NextLocationLevelText);
    visit("BonusLevelAnimation", self.BonusLevelAnimation);
    visit("BonusLevelTextObject", self.BonusLevelTextObject);
  }
};
