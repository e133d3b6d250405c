#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "RatioReport.h"
#include "assets/BuiltInConfig.h"
#include "assets/MainScene.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "core/GameSession.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "game/GameManager.h"
#include "level/LevelManager.h"

// Headless play as `dicehop headless` runs it: the main scene at a fixed 1/30 s a frame, the
// normal start-up, ten bots on the field and a player who hops a safe table ahead every second.
// The goals: at least 1,000 game seconds per second of processor time, and at most 1 frame in
// 1,000 that allocates. The pools grow to what play asks of them and then hand out what they
// hold; a frame allocates only when play needs more tables of a kind, dice or die models at
// once than ever before, or saves a new record. Such peaks get rarer the longer play goes on
// but never stop.

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr std::size_t kBots = 10;
constexpr int kPlayerHopFrames = 30;
constexpr int kStartUpFrames = 10;
constexpr int kWarmUpFrames = 54000;  // half an hour: the pools grow to most of what play asks of them
constexpr std::uint64_t kSeed = 7;

// The shipped configuration with levels long enough that the finish never ends a benchmark.
std::filesystem::path WriteLongLevelConfig(const std::filesystem::path& folder) {
  nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
  for (auto& level : config["LevelDatasList"]) {
    level["MinimumLevelLength"] = 20000;
    level["MaximumLevelLength"] = 20001;
  }
  const std::filesystem::path path = folder / "data.json";
  std::ofstream(path) << config.dump();
  return path;
}

class PlaySession {
 public:
  PlaySession() {
    folder_ = std::filesystem::temp_directory_path() / "dicehop-playbench";
    std::filesystem::create_directories(folder_ / "data");
    engine::Console::SetSink([](engine::Console::Level, std::string_view) {});
    LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
    engine::Random::Seed(kSeed);
    platform_ = std::make_unique<engine::Platform>(folder_ / "data");
    // Records in memory, with the tutorial behind the player so the normal start-up runs.
    DataManager::Configure({{}, {}, WriteLongLevelConfig(folder_)});
    DataManager::EnsureLoaded();
    DataManager::PlayerData().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    scene_ = std::make_unique<engine::Scene>(platform_.get());
    scene_->input().SetScreenSize(1080, 1920);
    BuildMainScene(*scene_);
    Steps(kStartUpFrames);
    StartPlay();
    WarmUp();
  }

  // One frame of play; a lost or won run starts over, as a player would with "try again".
  void Frame() {
    if (++frame_ % kPlayerHopFrames == 0) {
      HopPlayer();
      TopUpBots();
    }
    scene_->Step(kFrameSeconds);
  }

  bool RunOver() const { return CharacterManager::Player() == nullptr || GameManager::GamePaused(); }

  void TryAgain() {
    GEMP::Emit(EventType::Game::TryAgain);
    Steps(kStartUpFrames);
    StartPlay();
  }

  std::size_t Bots() const { return CharacterManager::_characters().size() - (CharacterManager::Player() ? 1 : 0); }

 private:
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

  // Played as the benchmark plays, runs over and started again: a lost run left standing would
  // warm nothing.
  void WarmUp() {
    for (int i = 0; i < kWarmUpFrames; ++i) {
      if (RunOver()) TryAgain();
      Frame();
    }
  }

  void StartPlay() {
    GEMP::Emit(EventType::Game::LoadingFinish);
    GEMP::Emit(EventType::InputManager::InputBlock, false);
    GEMP::Emit(EventType::Game::Play);
    TopUpBots();
  }

  // A bot that leaves the field is replaced by the game itself; this covers a spawn that found
  // no free table, once a second.
  void TopUpBots() {
    if (GameManager::GamePaused()) return;
    for (std::size_t tries = 0; Bots() < kBots && tries < kBots; ++tries) {
      GEMP::Emit(EventType::CharacterManager::CreateBot, true);
    }
  }

  // Forward, left or right onto a free table that holds the die; staying put when none does.
  void HopPlayer() const {
    const Character* player = CharacterManager::Player();
    if (!player || player->IsMovingNow || GameManager::GamePaused()) return;
    const engine::Vector2Int from = player->CurrentCellId;
    const auto line = LevelManager::Level().find(from.x + 1);
    if (line == LevelManager::Level().end()) return;
    const struct {
      int step;
      EventType::Input event;
    } moves[] = {{0, EventType::Input::Forward}, {-1, EventType::Input::Left}, {1, EventType::Input::Right}};
    for (const auto& move : moves) {
      const int index = from.y + move.step;
      if (index < 0 || index >= static_cast<int>(line->second.size()) || index >= LevelManager::ElementsInLine()) continue;
      const LevelCell& cell = *line->second[static_cast<std::size_t>(index)];
      if (cell.IsCellSafe() && cell.CharacterId == 0) {
        GEMP::Emit(move.event, player->CharacterId);
        return;
      }
    }
  }

  std::filesystem::path folder_;
  GameSession session_;  // first: the scene ends before the state it shares
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::Scene> scene_;
  long long frame_ = 0;
};

// One session for every repetition: building the scene is not what is measured, and play goes
// on where the last repetition left it. It lives until the process ends.
PlaySession& Session() {
  static PlaySession* session = new PlaySession();
  return *session;
}

// Frames by how many allocations they made; the last bucket holds that many or more.
class AllocationHistogram {
 public:
  void Add(std::uint64_t allocations) {
    ++frames_[allocations < kBuckets - 1 ? allocations : kBuckets - 1];
    total_ += allocations;
    ++count_;
  }
  double Mean() const { return count_ ? static_cast<double>(total_) / static_cast<double>(count_) : 0; }
  double Median() const {
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
      seen += frames_[bucket];
      if (2 * seen >= count_) return static_cast<double>(bucket);
    }
    return static_cast<double>(kBuckets - 1);
  }
  double PercentWithout() const { return count_ ? 100.0 * static_cast<double>(frames_[0]) / static_cast<double>(count_) : 0; }

 private:
  static constexpr std::size_t kBuckets = 64;
  std::uint64_t frames_[kBuckets] = {};
  std::uint64_t total_ = 0;
  std::uint64_t count_ = 0;
};

// realtime_x: game seconds per wall-clock second; the goal counts processor time instead, so that
// waiting for a core on a loaded machine does not count against the game. allocs/frame: the mean
// over the frames of play, dice coming and going and lines made among them; allocs_median: a
// typical frame's; alloc_free%: frames without any (goal: 99.9 or more); run_end_allocs: the mean
// of the frames in which the player was lost, which save and report, apart.
void FrameWithTenBots(benchmark::State& state) {
  PlaySession& session = Session();
  AllocationHistogram allocations;
  AllocationHistogram runEnds;
  std::uint64_t restarts = 0;
  std::uint64_t botFrames = 0;
  for (auto _ : state) {
    if (session.RunOver()) {
      state.PauseTiming();
      session.TryAgain();
      ++restarts;
      state.ResumeTiming();
    }
    const std::uint64_t before = AllocationCounter::Count();
    AllocationCounter::Trace(true);
    session.Frame();
    AllocationCounter::Trace(false);
    // The frame that ends a run saves the player's data and reports the level: not play's steady state.
    (session.RunOver() ? runEnds : allocations).Add(AllocationCounter::Count() - before);
    botFrames += session.Bots();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["realtime_x"] = benchmark::Counter(frames * kFrameSeconds, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = allocations.Mean();
  state.counters["allocs_median"] = allocations.Median();
  state.counters["alloc_free%"] = allocations.PercentWithout();
  state.counters["run_end_allocs"] = runEnds.Mean();
  state.counters["bots"] = static_cast<double>(botFrames) / frames;
  state.counters["restarts"] = static_cast<double>(restarts);
}

void RegisterPlay() { benchmark::RegisterBenchmark("Play.FrameWithTenBots", FrameWithTenBots)->UseRealTime(); }

const bool kRegistered = RatioReport::RunAlone(RegisterPlay);
const bool kGoals[] = {
    RatioReport::AtLeastRealTime("Play.FrameWithTenBots", kFrameSeconds, 1000),
    RatioReport::CounterAtLeast("Play.FrameWithTenBots", "alloc_free%", 99.9),
};

}  // namespace
