#pragma once

#include "engine/math/Vector2Int.h"

// The player's running score and cell, read by the game flow. They stand in for the values the
// die and its character manager will own; until those exist, whoever moves the player writes here.
struct PlayerRun {
  static inline int PlayerScore = 1;  // 1 at the start of a run, so the stored best is score - 1
  static inline engine::Vector2Int PlayerPosition{};

  static void Reset() {
    PlayerScore = 1;
    PlayerPosition = {};
  }
};
