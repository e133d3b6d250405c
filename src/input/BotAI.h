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
// Static, game thread only. The per-call buffers belong to the running game and are kept between
// calls, so a bot decision does not allocate beyond the returned route.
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

  // The planner's buffers, one set per running game, kept between calls.
  struct Planner {
    void FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo, Route& route);
    void CopyLines(engine::Vector2Int from, engine::Vector2Int to);
    LevelCell* LocalCell(engine::Vector2Int id);
    void Weigh(engine::Vector2Int from, engine::Vector2Int to);
    void Consider(engine::Vector2Int id, std::int64_t fromCost, engine::Vector2Int to);
    void Walk(engine::Vector2Int from, int steps, Route& route);
    const Weighed* CheapestDiagonalAhead(engine::Vector2Int cur);

    const LevelMap* _globalLevel = nullptr;
    // The private copy: _lineCount lines of _width cells from line _firstLine, flat.
    std::vector<LevelCell> _localCells;
    std::vector<char> _lineCopied;
    int _firstLine = 0;
    int _lineCount = 0;
    int _width = 0;
    // cellsIdWithCost in insertion order, and each local cell's position in it (-1: not weighed).
    std::vector<Weighed> _cellsIdWithCost;
    std::vector<int> _weighedAt;
    std::vector<engine::Vector2Int> _frontier;
    std::vector<engine::Vector2Int> _nextFrontier;
  };
};
