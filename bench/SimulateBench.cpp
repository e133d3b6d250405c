#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "RatioReport.h"
#include "app/simulate/PlayerModel.h"
#include "app/simulate/SimulateCommand.h"
#include "app/simulate/SimulatedClock.h"
#include "app/simulate/SimulatedGame.h"
#include "core/GEMP.h"
#include "engine/core/Console.h"
#include "progression/WallClock.h"

// The balancing simulator's pace: the careful player on the shipped configuration, level after
// level in one game as `dicehop simulate` plays them, screens between levels included. The goal:
// at least 50 standard levels a second of processor time, so a machine's cores play thousands
// of levels in a minute.

namespace {

constexpr float kLevelSecondsLimit = 300;
constexpr std::uint64_t kSeed = 11;

void StandardLevels(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("dicehop-simulate-bench-{}", std::random_device{}());
  std::filesystem::create_directories(folder);
  engine::Console::Sink quiet = engine::Console::SetSink([](engine::Console::Level, std::string_view) {});
  SimulateOptions options;
  SimulateCommand::WriteStartingSave(options, folder);
  SimulatedClock clock;
  const WallClock* systemClock = WallClock::Use(&clock);
  std::uint64_t seed = kSeed;
  long long standard = 0;
  {
    HeadlessOptions headless;
    headless.seed = seed;
    headless.dataDir = folder.string();
    headless.logLevel = -1;
    std::ostringstream errors;
    SimulatedGame game(headless, clock, nullptr, errors);
    game.Open();
    bool first = true;
    for (auto _ : state) {
      if (!first && !game.ToNextLevel(++seed)) {
        state.SkipWithError("the game found no way to the next level");
        break;
      }
      first = false;
      std::unique_ptr<PlayerModel> model = PlayerModel::Make(options, seed);
      standard += game.PlayLevel(*model, kLevelSecondsLimit).kind == "Standart";
    }
    game.Close();
  }
  WallClock::Use(systemClock);
  engine::Console::SetSink(std::move(quiet));
  GEMP::ClearAllEvents();
  std::filesystem::remove_all(folder);
  // Per second of processor time: bonus levels and screens count as time, not as levels.
  state.counters["standard_levels/s"] = benchmark::Counter(static_cast<double>(standard), benchmark::Counter::kIsRate);
}

void RegisterSimulate() {
  benchmark::RegisterBenchmark("Simulate.StandardLevels", StandardLevels)->Iterations(200);
}

const bool kRegistered = RatioReport::RunAlone(RegisterSimulate);
const bool kGoals[] = {
    RatioReport::CounterAtLeast("Simulate.StandardLevels", "standard_levels/s", 50),
};

}  // namespace
