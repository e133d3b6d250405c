#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "RatioReport.h"
#include "core/GameSession.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "input/BotAI.h"
#include "level/LevelGenerator.h"
#include "level/LevelManager.h"

// A bot decision's route on the shipped standard level: from every table of the window to a
// table a few lines ahead, as the run-ahead bots ask (5 lines in play).

namespace {

using Query = std::pair<engine::Vector2Int, engine::Vector2Int>;

// The shipped first window in the store; every table that has the line `lines` ahead in the
// store becomes a start, with the first plain table of that line as its target.
std::vector<Query> PrepareQueries(int lines) {
  DataManager::Configure({});
  DataManager::EnsureLoaded();
  const auto& config = DataManager::BaseData();
  engine::Random::Seed(1);
  LevelGenerator::GenerateLevel(LevelManager::Level(), 1 << 30, config, config.LevelDatasDictionary.at(LevelType::Standart));
  LevelManager::MinIndexInLevel() = LevelManager::Level().begin()->first;
  LevelManager::MaxIndexInLevel() = LevelManager::Level().rbegin()->first;
  LevelManager::ElementsInLine() = static_cast<int>(LevelManager::Level().begin()->second.size());

  std::vector<Query> queries;
  for (const auto& [x, line] : LevelManager::Level()) {
    const auto ahead = LevelManager::Level().find(x + lines);
    if (ahead == LevelManager::Level().end()) break;
    engine::Vector2Int target{x + lines, 0};
    for (const auto& cell : ahead->second) {
      if (cell->TableType == TableType::Simple) {
        target = cell->Id;
        break;
      }
    }
    for (const auto& cell : line) {
      if (cell->IsCellSafe()) queries.emplace_back(cell->Id, target);
    }
  }
  return queries;
}

void FindPathByValue(benchmark::State& state) {
  GameSession session;
  const std::vector<Query> queries = PrepareQueries(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [from, to] = queries[next];
    next = next + 1 == queries.size() ? 0 : next + 1;
    BotAI::Route route = BotAI::FindPath(from, to);
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["queries"] = static_cast<double>(queries.size());
}

// What a controller that keeps its route's storage pays.
void FindPathIntoRoute(benchmark::State& state) {
  GameSession session;
  const std::vector<Query> queries = PrepareQueries(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  BotAI::Route route;
  for (auto _ : state) {
    const auto& [from, to] = queries[next];
    next = next + 1 == queries.size() ? 0 : next + 1;
    BotAI::FindPath(from, to, route);
    benchmark::DoNotOptimize(route.data());
  }
}

BENCHMARK(FindPathByValue)->Name("BotAI.FindPath")->Arg(5);
BENCHMARK(FindPathIntoRoute)->Name("BotAI.FindPathIntoRoute")->Arg(1)->Arg(5);

// Work grows with the lines between start and target; five lines stay within a small multiple
// of one.
const bool kGoals[] = {RatioReport::AtMost("BotAI.FindPathIntoRoute/5", "BotAI.FindPathIntoRoute/1", 8)};

}  // namespace
