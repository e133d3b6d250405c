/*
 * Holds the settings panel's buttons and the line objects that go with its toggles, as pointers
 * that start null. One visitor pairs each with its name, which lets MissingWidgetsOf report what a
 * layout left out.
 */
#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The settings panel: music, sound and vibration toggles, each struck through while off.
struct SettingsWidgets {
  static constexpr std::string_view kScreen = "settings";

  engine::GameObject* SettingsParentObject = nullptr;
  engine::Button* EnableMusicButton = nullptr;
  engine::Button* EnableSoundButton = nullptr;
  engine::GameObject* MusicButtonDisableLine = nullptr;
  engine::GameObject* SoundeButtonDisableLine = nullptr;
  engine::Button* EnableVibrationButton = nullptr;
  engine::GameObject* VibrationButtonDisableLine = nullptr;
  engine::Button* SettingsCloseButton = nullptr;

  // The names are plain strings that must match the fields by hand, and their order here is the
  // order of the report. Self may be const, for checking, or mutable, for assigning.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("SettingsParentObject", self.SettingsParentObject);
    visit("EnableMusicButton", self.EnableMusicButton);
    visit("EnableSoundButton", self.EnableSoundButton);
    visit("MusicButtonDisableLine", self.MusicButtonDisableLine);
    visit("SoundeButtonDisableLine", self.SoundeButtonDisableLine);
    visit("EnableVibrationButton", self.EnableVibrationButton);
    visit("VibrationButtonDisableLine", self.VibrationButtonDisableLine);
    visit("SettingsCloseButton", self.SettingsCloseButton);
  }
};
