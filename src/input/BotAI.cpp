/*
 * Finds a bot's route in three passes over shared buffers. CopyLines takes the lines between start
 * and target out of the level, Weigh spreads costs forward through the copy line by line, and Walk
 * follows the cheapest neighbour from the start. The passes must run in this order, as each reads
 * what the one before left behind. The level itself is only read, so planning for one bot does not
 * disturb it.
 */
#include "input/BotAI.h"

#include <algorithm>
#include <cstdlib>

#include "core/GameSession.h"
#include "level/LevelManager.h"

BotAI::Route BotAI::FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo) {
  Route route;
  FindPath(cellFrom, cellTo, route);
  return route;
}

void BotAI::FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo, Route& route) {
  GameSession::Get<Planner>().FindPath(cellFrom, cellTo, route);
}

void BotAI::Planner::FindPath(engine::Vector2Int cellFrom, engine::Vector2Int cellTo, Route& route) {
  _globalLevel = &LevelManager::Level();
  const int steps = cellTo.x - cellFrom.x;
  if (steps < 1 || cellFrom.x < LevelManager::MinIndexInLevel()) {
    route = _cachedListForEmptyResult;
    return;
  }
  CopyLines(cellFrom, cellTo);
  Weigh(cellFrom, cellTo);
  Walk(cellFrom, steps, route);
}

std::int32_t BotAI::KindExtra(::TableType kind) {
  const auto value = static_cast<std::int32_t>(kind);
  // The test goes by the order of the enum: a new kind's place relative to Buf1 and Money decides
  // what it costs.
  if (value > static_cast<std::int32_t>(::TableType::Money)) return 50;
  if (value >= static_cast<std::int32_t>(::TableType::Buf1)) return 3;
  return 0;
}

void BotAI::Planner::CopyLines(engine::Vector2Int from, engine::Vector2Int to) {
  _firstLine = from.x;
  // A negative width would turn into a huge size in the casts below; 0 simply yields no cells.
  _width = std::max(LevelManager::ElementsInLine(), 0);
  // Nothing past the store's last line can be weighed, so the copy stops there.
  const int lastStored = _globalLevel->empty() ? from.x - 1 : _globalLevel->rbegin()->first;
  _lineCount = std::max(std::min(to.x, lastStored) - from.x + 1, 0);

  _localCells.clear();
  _lineCopied.assign(static_cast<std::size_t>(_lineCount), 0);
  _weighedAt.assign(static_cast<std::size_t>(_lineCount) * static_cast<std::size_t>(_width), -1);
  for (int i = 0; i < _lineCount; ++i) {
    const int x = _firstLine + i;
    const auto stored = _globalLevel->find(x);
    _lineCopied[static_cast<std::size_t>(i)] = stored != _globalLevel->end();
    for (int y = 0; y < _width; ++y) {
      // The copy is weighed, never drawn: it needs no world coordinate.
      LevelCell& cell = _localCells.emplace_back();
      cell.Id = {x, y};
      cell.CellCost = kUnweighed;
      // Cells that the level lacks keep the default kind, so the flat layout stays complete and
      // indexable.
      if (stored == _globalLevel->end() || static_cast<std::size_t>(y) >= stored->second.size()) continue;
      if (const LevelCell* source = stored->second[static_cast<std::size_t>(y)].get()) {
        cell.CharacterId = source->CharacterId;
        cell.TableType = source->TableType;
        cell.WorldCoordinate = source->WorldCoordinate;
      }
    }
  }
}

LevelCell* BotAI::Planner::LocalCell(engine::Vector2Int id) {
  const int line = id.x - _firstLine;
  if (line < 0 || line >= _lineCount || !_lineCopied[static_cast<std::size_t>(line)]) return nullptr;
  if (id.y < 0 || id.y >= _width) return nullptr;
  return &_localCells[static_cast<std::size_t>(line) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(id.y)];
}

void BotAI::Planner::Weigh(engine::Vector2Int from, engine::Vector2Int to) {
  _cellsIdWithCost.clear();
  _cellsIdWithCost.push_back({from, 1});
  if (LevelCell* start = LocalCell(from)) {
    start->CellCost = 1;
    _weighedAt[static_cast<std::size_t>(start - _localCells.data())] = 0;
  }
  _frontier.assign(1, from);

  const int copiedLines = static_cast<int>(std::count(_lineCopied.begin(), _lineCopied.end(), 1));
  // A backstop: every pass moves the frontier one line on, so it normally empties or reaches the
  // target line first.
  const long long maxPasses = static_cast<long long>(copiedLines) * _width + 1;
  for (long long pass = 0; pass < maxPasses; ++pass) {
    // Cells in the frontier all share one line, so the first speaks for the rest.
    if (_frontier.empty() || _frontier.front().x >= to.x) break;
    _nextFrontier.clear();
    for (const engine::Vector2Int c : _frontier) {
      const LevelCell* cell = LocalCell(c);
      // The start may lie outside the copy (a short line); it still costs 1.
      const std::int64_t cost = cell ? cell->CellCost : 1;
      // A slider leads straight on to the same column instead of to the two diagonals.
      if (cell && cell->TableType == ::TableType::Slider) {
        Consider({c.x + 1, c.y}, cost, to);
        continue;
      }
      if (c.y + 1 < _width) Consider({c.x + 1, c.y + 1}, cost, to);
      if (c.y - 1 >= 0) Consider({c.x + 1, c.y - 1}, cost, to);
    }
    std::swap(_frontier, _nextFrontier);
  }
}

void BotAI::Planner::Consider(engine::Vector2Int id, std::int64_t fromCost, engine::Vector2Int to) {
  LevelCell* cell = LocalCell(id);
  if (!cell || cell->TableType == ::TableType::Empty) return;
  const std::int64_t distance = std::llabs(static_cast<long long>(to.x) - id.x) + std::llabs(static_cast<long long>(to.y) - id.y);
  // Example: from a cost of 1 into {11, 1} with target {13, 2}, the distance is 2 + 1 = 3, so a
  // kind without extra costs 1 + 30 + 0 + 1 = 32.
  const std::int64_t cost = fromCost + 10 * distance + KindExtra(cell->TableType) + 1;
  if (cost >= cell->CellCost) return;
  // The narrowing loses nothing, because the cost has just tested below an existing 32-bit cost.
  cell->CellCost = static_cast<std::int32_t>(cost);
  // A lowered cell keeps the place of its first weighing: ties in the walk go by that place.
  int& at = _weighedAt[static_cast<std::size_t>(cell - _localCells.data())];
  if (at < 0) {
    at = static_cast<int>(_cellsIdWithCost.size());
    _cellsIdWithCost.push_back({id, cell->CellCost});
  } else {
    _cellsIdWithCost[static_cast<std::size_t>(at)].Cost = cell->CellCost;
  }
  // A cell lowered twice in one pass is queued twice; its second turn offers equal costs, which
  // the check above rejects.
  _nextFrontier.push_back(id);
}

void BotAI::Planner::Walk(engine::Vector2Int from, int steps, Route& route) {
  // Filled to full length first, then written from the end: with 3 steps, the first goes to index
  // 2 and the last to index 0.
  route.assign(static_cast<std::size_t>(steps), from);
  engine::Vector2Int cur = from;
  for (int step = 0; step < steps; ++step) {
    if (const Weighed* next = CheapestDiagonalAhead(cur)) cur = next->Id;
    route[static_cast<std::size_t>(steps - 1 - step)] = cur;
  }
}

const BotAI::Weighed* BotAI::Planner::CheapestDiagonalAhead(engine::Vector2Int cur) {
  const Weighed* best = nullptr;
  for (const Weighed& entry : _cellsIdWithCost) {
    // Entries are appended line by line, so nothing after this one can belong to the line ahead.
    // Weigh must keep that order.
    if (entry.Id.x > cur.x + 1) break;
    if (entry.Id.x != cur.x + 1 || std::abs(entry.Id.y - cur.y) != 1) continue;
    // The strict comparison lets the earlier entry win a tie. From {10, 2} to {12, 2}, cells {11,
    // 3} and {11, 1} of equal kind both cost 22 without extra, and {11, 3} wins because Weigh
    // tries y + 1 first.
    if (!best || entry.Cost < best->Cost) best = &entry;
  }
  return best;
}
