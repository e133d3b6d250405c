/*
 * Holds the pointers to the popup's widgets, null until something assigns them, and pairs each
 * with its own name through one visitor. MissingWidgetsOf walks that visitor to list those still
 * null.
 */
#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class NewAchivementParticleSelector;

// The popup over the win screen that announces a newly unlocked location.
struct NewLocationPopupWidgets {
  static constexpr std::string_view kScreen = "new-location popup";

  engine::GameObject* NewAchievementParent = nullptr;
  engine::Text* NewAchievementNameText = nullptr;
  engine::Button* NewAchievementCloseButton = nullptr;
  engine::Button* SelectNewLocationbutton = nullptr;
  ::NewAchivementParticleSelector* NewAchivementParticleSelector = nullptr;

  // Self may be const or not, so the same list serves reading and filling in; visit must accept
  // several pointer types.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("NewAchievementParent", self.NewAchievementParent);
    visit("NewAchievementNameText", self.NewAchievementNameText);
    visit("NewAchievementCloseButton", self.NewAchievementCloseButton);
    visit("SelectNewLocationbutton", self.SelectNewLocationbutton);
    visit("NewAchivementParticleSelector", self.NewAchivementParticleSelector);
  }
};
