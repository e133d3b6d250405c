/*
 * Holds the pointers to the lose screen's scene objects, all null at first and not owned here, and
 * lists them by name through ForEachWidget for code that handles widgets generically.
 */
#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The lose screen, with and without the offer to continue.
struct LoseWidgets {
  static constexpr std::string_view kScreen = "lose";

  engine::GameObject* LoseParent = nullptr;
  engine::Text* LoseTitle = nullptr;
  engine::Text* LoseDescription = nullptr;
  engine::Text* LoseCurrentScore = nullptr;
  engine::GameObject* WithAD = nullptr;
  engine::GameObject* WithoutAD = nullptr;
  engine::Button* ContinueButton = nullptr;
  engine::Button* TryAgainButton = nullptr;
  engine::Button* TryAgainButtonWithoutADs = nullptr;

  // The visitor gets the member itself, so it can fill in a pointer when Self is not const. A
  // field added above has to be added here too, or generic code will pass over it.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("LoseParent", self.LoseParent);
    visit("LoseTitle", self.LoseTitle);
    visit("LoseDescription", self.LoseDescription);
    visit("LoseCurrentScore", self.LoseCurrentScore);
    visit("WithAD", self.WithAD);
    visit("WithoutAD", self.WithoutAD);
    visit("ContinueButton", self.ContinueButton);
    visit("TryAgainButton", self.TryAgainButton);
    visit("TryAgainButtonWithoutADs", self.TryAgainButtonWithoutADs);
  }
};
