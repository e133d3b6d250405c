#pragma once

#include <string_view>

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
}  // namespace engine

class MainMenuView;
class OfflineIncomeView;

// What every screen shares: the advertisement blocker, the dimmer, the title's information
// group, the main menu, the offline income popup, the end-of-level animator of win and lose and
// the frame of the keyboard's focus.
struct GlobalWidgets {
  static constexpr std::string_view kScreen = "global";

  engine::GameObject* ADBlocker = nullptr;
  engine::Image* BackgroundImage = nullptr;
  engine::GameObject* GameInfo = nullptr;
  // Optional: the customize menu measures against the root canvas without it.
  engine::Canvas* MainCanvas = nullptr;
  ::MainMenuView* MainMenuView = nullptr;
  ::OfflineIncomeView* OfflineIncomeView = nullptr;
  engine::Animator* EndLevelAnimator = nullptr;
  // Drawn around the button the keys or a controller have in focus, over everything.
  engine::GameObject* FocusFrame = nullptr;

  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("ADBlocker", self.ADBlocker);
    visit("BackgroundImage", self.BackgroundImage);
    visit("GameInfo", self.GameInfo);
    visit("MainMenuView", self.MainMenuView);
    visit("OfflineIncomeView", self.OfflineIncomeView);
    visit("EndLevelAnimator", self.EndLevelAnimator);
    visit("FocusFrame", self.FocusFrame);
  }
};
