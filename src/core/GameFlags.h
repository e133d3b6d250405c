#pragma once

#include "core/GameSession.h"

// The game manager's flags that the level, the dice and the bots read. They stand here, below
// every folder that reads them, so that reading them does not make those folders include the
// game folder; the game manager derives from this class and is their only writer.
class GameFlags {
 public:
  // The running game's flags.
  struct State {
    bool DebugMode = false;
    bool gamePaused_ = true;
  };

  static bool& DebugMode() { return state().DebugMode; }
  static bool GamePaused() { return state().gamePaused_; }

 protected:
  GameFlags() = default;

  static State& state() { return GameSession::Get<State>(); }
  static bool& gamePaused_() { return state().gamePaused_; }
};
