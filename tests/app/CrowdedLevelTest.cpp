#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/ScriptRunner.h"
#include "assets/BuiltInConfig.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/GEMP.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "preview/CharacterManagerForPreview.h"

namespace {

// The whole game as `dicehop headless` runs it, with the dice and the level store looked at after
// every frame: no table holds two live standing dice, and a table's mark names the die there; and
// a death is reported once.
class WatchedRun : public ScriptRunner {
 public:
  WatchedRun(const HeadlessOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
      : ScriptRunner(options, in, out, err) {}

  void Start() {
    SetUp(1080, 1920);
    GEMP::SetEmitObserver([this](EventValue event, const Payload&) {
      if (event == EventValue(EventType::Game::PlayerLose) && playerDown) {
        faults.push_back(fmt::format("frame {}: Game.PlayerLose again for the same death", frame()));
      }
      if (event == EventValue(EventType::Game::PlayerLose) || event == EventValue(EventType::Game::PlayerWin)) {
        playerDown = true;
        won = event == EventValue(EventType::Game::PlayerWin);
      } else if (event == EventValue(EventType::Game::Continue) || event == EventValue(EventType::Game::TryAgain)) {
        playerDown = false;
      }
    });
  }

  // A script line that cannot run (a button not shown) is a fault too.
  void Script(const std::string& lines) {
    std::istringstream script(lines);
    try {
      RunScript(script);
    } catch (const ScriptError& error) {
      faults.push_back(fmt::format("frame {}: {}", frame(), error.what()));
    }
  }

  long long frame() const { return scene().time().frameCount; }

  std::vector<std::string> faults;
  bool playerDown = false;
  bool won = false;

 private:
  void StepFrame() override {
    scene().Step(kFixedFrameSeconds);
    if (!CharacterManagerForPreview::PreviewPlaying() && faults.size() < 5) Check();
  }

  void Check() {
    CheckStandingDice();
    CheckMarks();
  }

  // One live die at most on a table, and the table marked with its id.
  void CheckStandingDice() {
    std::map<engine::Vector2Int, std::vector<int>> standing;
    for (const auto& [id, die] : CharacterManager::_characters()) {
      if (die->IsMovingNow || (!die->IsBot() && playerDown)) continue;
      if (LevelManager::ContainsIndexInLevel(die->CurrentCellId)) standing[die->CurrentCellId].push_back(id);
    }
    for (const auto& [cell, ids] : standing) {
      const int mark = LevelManager::GetCellById(cell)->CharacterId;
      if (ids.size() == 1 && mark == ids.front()) continue;
      faults.push_back(fmt::format("frame {}: ({}, {}) holds dice {}, marked {}", frame(), cell.x, cell.y,
                                   fmt::join(ids, " and "), mark));
    }
  }

  // No mark left behind by a die that has gone, jumped off or been put elsewhere.
  void CheckMarks() {
    for (const auto& [line, cells] : LevelManager::Level()) {
      for (const auto& cell : cells) {
        if (cell->CharacterId == 0) continue;
        const Character* die = CharacterManager::Find(cell->CharacterId);
        if (die && !die->IsMovingNow && die->CurrentCellId == cell->Id) continue;
        faults.push_back(fmt::format("frame {}: ({}, {}) is marked {}, which does not stand there", frame(), cell->Id.x,
                                     cell->Id.y, cell->CharacterId));
      }
    }
  }
};

// Ten fast bots within a few lines of a player who hops towards tables, continues after a loss
// and tries again after a win.
class CrowdedLevelTest : public HeadlessGameTest {
 protected:
  // The title's animation ends the loading by itself; then the main menu's start button.
  static constexpr const char* kToPlay = "frames 10\nwait 3\npress StartGameButton\nframes 2\n";

  void SetUp() override {
    HeadlessGameTest::SetUp();
    ASSERT_TRUE(SaveTutorialDone());
    config = nlohmann::json::parse(BuiltInConfigText());
    config["BotStarts"] = std::vector<int>(10, 0);
    config["MinimumFrontSpawnDistanceBetweenPlayerAndBot"] = 1;
    config["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 6;
    for (auto& level : config["LevelDatasList"]) {
      for (auto& bot : level["BotList"]) {
        bot["MinJumpLatency"] = 0.15;
        bot["MaxJumpLatency"] = 0.35;
      }
    }
    configPath = DataDir().parent_path() / "crowded.json";
  }

  void TearDown() override {
    GEMP::SetEmitObserver(nullptr);
    HeadlessGameTest::TearDown();
  }

  // Many springs, each throwing the player beyond the store: a death on a table bots land on.
  void SpringsOutOfReach() {
    for (auto& level : config["LevelDatasList"]) {
      for (auto& buff : level["BuffList"]) {
        if (buff["Name"] != "Spring") continue;
        buff["AppearChance"] = 60;
        buff["JumpDistance"] = 200;
      }
    }
  }

  // The faults seen in one run of `frames` frames on the level the seed makes.
  std::vector<std::string> Play(std::uint64_t seed, int frames) {
    std::ofstream(configPath) << config.dump();
    HeadlessOptions options;
    options.seed = seed;
    options.dataDir = DataDir().string();
    options.configPath = configPath.string();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    WatchedRun run(options, in, out, err);
    run.Start();
    run.Script(kToPlay);
    std::mt19937 taps(static_cast<std::uint32_t>(seed));
    bool continueNext = true;
    while (run.faults.empty() && run.frame() < frames) {
      if (run.playerDown) {
        // Every other loss is continued; a win, or the other losses, start a new level.
        if (!run.won && continueNext) {
          run.Script("emit Game.Continue\nframes 3\n");
        } else {
          run.Script(std::string("emit Game.TryAgain\n") + kToPlay);
        }
        continueNext = !continueNext;
      }
      const char* tap = TowardATable(taps) ? "tap left\n" : "tap right\n";
      run.Script(tap + fmt::format("frames {}\n", 2 + taps() % 8));
    }
    run.Script("quit\n");
    return run.faults;
  }

 private:
  // Left when only the left diagonal is a table, right when only the right one is, else either.
  static bool TowardATable(std::mt19937& taps) {
    const Character* player = CharacterManager::Player();
    const bool either = taps() % 2 == 0;
    if (!player) return either;
    const engine::Vector2Int at = player->CurrentCellId;
    auto table = [](engine::Vector2Int id) {
      return LevelManager::ContainsIndexInLevel(id) && LevelManager::GetCellById(id)->IsCellSafe();
    };
    const bool left = table({at.x + 1, at.y - 1});
    const bool right = table({at.x + 1, at.y + 1});
    return left == right ? either : left;
  }

  nlohmann::json config;
  std::filesystem::path configPath;
};

}  // namespace

TEST_F(CrowdedLevelTest, NoTableEverHoldsTwoStandingDiceAndItsMarkNamesTheOneThere) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<std::string> faults = Play(seed, 3000);
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front();
    Forget();
  }
}

TEST_F(CrowdedLevelTest, APlayerThrownBeyondTheStoreLosesOnceWhateverLandsOnItsTable) {
  SpringsOutOfReach();
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<std::string> faults = Play(seed, 3000);
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front();
    Forget();
  }
}
