#pragma once

// The player's progress in one location.
struct LocationProgress {
  int Id = 0;               // the location's Id
  int Progress = 0;         // levels won there
  int LevelSetCounter = 0;  // levels played there
};
