#pragma once

// The game manager's flags that the level, the dice and the bots read. They stand here, below
// every folder that reads them, so that reading them does not make those folders include the
// game folder; the game manager derives from this class and is their only writer.
class GameFlags {
 public:
  static inline bool DebugMode = false;

  static bool GamePaused() { return gamePaused_; }

 protected:
  GameFlags() = default;

  static inline bool gamePaused_ = true;
};
