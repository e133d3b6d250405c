#pragma once

#include <cstdint>
#include <vector>

#include "data/TableType.h"
#include "engine/math/Vector2Int.h"
#include "level/LevelCell.h"

// Plans a bot's route from its cell to a cell in a later line: one cell per line, cheapest-looking
// diagonal chain first. Cells are weighed by kind and by distance to the target over a private
// copy of the lines in between, then a greedy walk picks the route. The route may fall short of
// the target; where the walk finds no diagonal cell ahead, the cell it stands on repeats.
//
// Static, game thread only. The per-call buffers are kept between calls so a bot decision does
// not allocate beyond the returned route.
class BotAI {
 public:
  using Route = std::vector<engine::Vector2Int>;

  BotAI() = delete;

  // Handed out for every call with nothing to plan. Const, so nobody can add to it.
  static inline const Route _cachedListForEmptyResult{};

  // One cell per line cellFrom.x + 1 ... cellTo.x, in reverse: back() is the first step, front()
  // the cell chosen in the target line. Lines the store lacks count as water.
  static Route FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo);
  // The same, written into `route`, whose storage is reused.
  static void FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo, Route& route);

  // What entering a table of this kind adds to a step: buffs and coins are slightly avoided,
  // collapsing tables and traps strongly.
  static std::int32_t KindExtra(::TableType kind);

 private:
  static constexpr std::int32_t kUnweighed = 2147483647;

  struct Weighed {
    engine::Vector2Int Id;
    std::int32_t Cost = 0;
  };

  static void CopyLines(engine::Vector2Int from, engine::Vector2Int to);
  static LevelCell* LocalCell(engine::Vector2Int id);
  static void Weigh(engine::Vector2Int from, engine::Vector2Int to);
  static void Consider(engine::Vector2Int id, std::int64_t fromCost, engine::Vector2Int to);
  static void Walk(engine::Vector2Int from, int steps, Route& route);
  static const Weighed* CheapestDiagonalAhead(engine::Vector2Int cur);

  static inline const LevelMap* _globalLevel = nullptr;

  // The private copy: _lineCount lines of _width cells from line _firstLine, flat.
  static inline std::vector<LevelCell> _localCells;
  static inline std::vector<char> _lineCopied;
  static inline int _firstLine = 0;
  static inline int _lineCount = 0;
  static inline int _width = 0;
  // cellsIdWithCost in insertion order, and each local cell's position in it (-1: not weighed).
  static inline std::vector<Weighed> _cellsIdWithCost;
  static inline std::vector<int> _weighedAt;
  static inline std::vector<engine::Vector2Int> _frontier;
  static inline std::vector<engine::Vector2Int> _nextFrontier;
};
