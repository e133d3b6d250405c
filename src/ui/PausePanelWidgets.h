/*
 * Holds the pause button and panel widgets as pointers that start null, and lists them by name for
 * code such as MissingWidgetsOf.
 */
#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The pause button on the heads-up display and the panel it opens.
struct PausePanelWidgets {
  static constexpr std::string_view kScreen = "pause panel";

  engine::Button* PauseButton = nullptr;
  engine::GameObject* PauseParentObject = nullptr;
  engine::Button* ResumeButton = nullptr;
  engine::Button* RestartLevelButton = nullptr;
  engine::Button* PauseSettingsButton = nullptr;

  // A new widget must be added here as well, or a missing one goes unreported.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("PauseButton", self.PauseButton);
    visit("PauseParentObject", self.PauseParentObject);
    visit("ResumeButton", self.ResumeButton);
    visit("RestartLevelButton", self.RestartLevelButton);
    visit("PauseSettingsButton", self.PauseSettingsButton);
  }
};
