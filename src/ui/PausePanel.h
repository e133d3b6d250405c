#pragma once

class UserInterfaceManager;
struct PausePanelWidgets;

// The pause panel over a level: resume, restart the level, or the settings, which come back to
// the panel when closed. The game stands paused from opening until the player resumes, so a
// player coming back to the game finds it waiting rather than running under the thumb.
class PausePanel {
 public:
  PausePanel(UserInterfaceManager& ui, PausePanelWidgets& widgets) : ui_(ui), widgets_(widgets) {}

  void WireButtons();
  // Does nothing unless a level is running with nothing over it.
  void Open();
  void Resume();
  void RestartLevel();
  void OpenSettings();
  // Back from the settings opened here; false when they were not opened from the panel.
  bool ReturnFromSettings();
  // Hidden with everything of the level, without resuming it.
  void Forget();

  bool isOpen() const;

 private:
  void Show(bool shown);

  UserInterfaceManager& ui_;
  PausePanelWidgets& widgets_;
  bool settingsOpen_ = false;
};
