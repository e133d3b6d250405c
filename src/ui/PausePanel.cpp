/*
 * Opens and closes the pause panel and keeps game state, pause button and background in step with
 * it. Show switches the visuals together, while Open and Resume also emit the pause and play
 * events. A detour to the settings is remembered in settingsOpen_, so the panel can return
 * afterwards.
 */
#include "ui/PausePanel.h"

#include "core/GEMP.h"
#include "core/UIExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialManager.h"
#include "ui/PausePanelWidgets.h"
#include "ui/UserInterfaceManager.h"

namespace {

using Power = UserInterfaceManager::BackgroundPower;

}  // namespace

void PausePanel::WireButtons() {
  UIExtensions::OnClick(widgets_.PauseButton, [this] { Open(); });
  UIExtensions::OnClick(widgets_.ResumeButton, [this] { Resume(); });
  UIExtensions::OnClick(widgets_.RestartLevelButton, [this] { RestartLevel(); });
  UIExtensions::OnClick(widgets_.PauseSettingsButton, [this] { OpenSettings(); });
}

// Counts as open while the settings cover it, which keeps Open from pausing a second time.
bool PausePanel::isOpen() const { return widgets_.PauseParentObject->activeSelf() || settingsOpen_; }

void PausePanel::Open() {
  if (isOpen() || !ui_.IsLevelRunning()) return;
  GEMP::Emit(EventType::Game::Pause);
  // A restart in the tutorial would end it; the tutorial's own buttons move it on.
  UIExtensions::Show(widgets_.RestartLevelButton, !TutorialManager::IsTutorialNow());
  Show(true);
}

void PausePanel::Resume() {
  if (!widgets_.PauseParentObject->activeSelf()) return;
  Show(false);
  GEMP::Emit(EventType::Game::Play);
}

// As the lose screen's try again: what the level paid so far is kept.
void PausePanel::RestartLevel() {
  if (!widgets_.PauseParentObject->activeSelf()) return;
  Show(false);
  ui_.TryAgain();
}

void PausePanel::OpenSettings() {
  if (!widgets_.PauseParentObject->activeSelf()) return;
  // Hides only the panel instead of calling Show(false), so the pause button stays hidden and the
  // background keeps its power.
  UIExtensions::Show(widgets_.PauseParentObject, false);
  settingsOpen_ = true;
  ui_.ShowSettings();
}

bool PausePanel::ReturnFromSettings() {
  if (!settingsOpen_) return false;
  settingsOpen_ = false;
  Show(true);
  return true;
}

void PausePanel::Forget() {
  // Cleared so that a later closing of the settings does not bring the panel back.
  settingsOpen_ = false;
  UIExtensions::Show(widgets_.PauseParentObject, false);
}

void PausePanel::Show(bool shown) {
  UIExtensions::Show(widgets_.PauseParentObject, shown);
  UIExtensions::Show(widgets_.PauseButton, !shown);
  ui_.SetBackgroundPower(shown ? Power::Medium : Power::Disabled);
}
