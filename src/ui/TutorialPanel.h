#pragma once

#include <string>

#include "engine/routine/Routine.h"

class UserInterfaceManager;
struct TutorialPanelWidgets;

// The panel a tutorial check point opens: what the table, buff or enemy ahead does. The game
// stays paused until the player confirms, and the confirm button only appears after a moment so
// that the text is not tapped away unread.
class TutorialPanel {
 public:
  static constexpr float kOkButtonDelay = 1.5f;

  TutorialPanel(UserInterfaceManager& ui, TutorialPanelWidgets& widgets) : ui_(ui), widgets_(widgets) {}

  void WireButtons();
  void NewCheckPointReached();
  void SetTutorialInfo(const std::string& name, const std::string& description, int time, const std::string& label);
  void ConfirmTutorial();
  void ShowTapTutorialForStage();

  // Where the tutorial stands; the tutorial manager keeps these.
  static int CurrentStage();
  static int CurrentCheckPoint();

 private:
  void ShowTable(int kind, const std::string& label);
  void ShowBuff(int kind, const std::string& label);
  void ShowEnemy(int enemyType, const std::string& name, const std::string& description, const std::string& label);
  engine::Routine ShowOkButtonAfterDelay();

  UserInterfaceManager& ui_;
  TutorialPanelWidgets& widgets_;
};
