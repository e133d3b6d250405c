#pragma once

#include <memory>

#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"
#include "level/LevelCell.h"

// Shows the level store and keeps it in step with play. For now: the process-wide store that the
// game, tutorial and preview level managers share, and its read operations.
class LevelManager : public engine::Component {
 public:
  // Lines MinIndexInLevel ... MaxIndexInLevel of the running level. Cells are shared, so a die or
  // a timer that still holds a cell after its line was recycled keeps a valid object.
  static inline LevelMap Level;
  static inline int MinIndexInLevel = 0;
  static inline int MaxIndexInLevel = 0;
  static inline int ElementsInLine = 0;  // cells in the first line, recorded when a level is built
  static inline int FinishLine = 0;

  // The stored cell, or a fresh Empty cell with that id that is not added to the store: callers
  // treat any position outside the store as water.
  static std::shared_ptr<LevelCell> GetCellById(engine::Vector2Int id);
  static bool ContainsIndexInLevel(engine::Vector2Int id);
};
