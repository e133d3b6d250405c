#include <gtest/gtest.h>

#include "CharacterSceneFixture.h"
#include "engine/core/Random.h"
#include "game/core/AllocationCounter.h"
#include "input/BotInput.h"

namespace {

// The game's character and level managers over a generated level: the player hops a table ahead
// every second, so a line is made each hop, and bots are lost and replaced all along.
class SteadyPlayTest : public CharacterSceneTest {
 protected:
  static constexpr int kBots = 3;
  static constexpr int kSeconds = 90;
  static constexpr std::uint64_t kSeed = 5;

  void Tune(nlohmann::json& config) override {
    CharacterSceneTest::Tune(config);
    config["PlayerStartPosition"] = 3;
    for (auto& level : config["LevelDatasList"]) {
      level["MinimumLevelLength"] = 5000;
      level["MaximumLevelLength"] = 5001;
      // A hand that only hops a table ahead cannot steer off a slider's end.
      for (auto& zone : level["CustomZoneList"]) zone["AppearChance"] = 0;
    }
  }

  void SetUp() override {
    CharacterSceneTest::SetUp();
    scene.Destroy(fieldObject);  // the real level manager marks the cells here
    fieldObject = nullptr;
    scene.resources().AddTemplate("BotInput", engine::Template{"BotInput", [](engine::GameObject& root) {
                                    root.AddComponent<BotInput>();
                                  }});
    scene.resources().AddTemplate("SteadyLevel", engine::Template{"SteadyLevel", [](engine::GameObject& root) {
                                    auto& level = root.AddComponent<LevelManagerForGame>();
                                    for (TableType kind : kTableKinds) level.PrefabData.push_back({kind, TableName(kind)});
                                  }});
    engine::Random::Seed(kSeed);
    levelObject = scene.Instantiate("SteadyLevel");
    GEMP::Emit(EventType::Game::Load);
    Frames(2);
    GEMP::Emit(EventType::CharacterManager::CreatePlayer);
    GEMP::Emit(EventType::Game::Play);
  }

  void TearDown() override {
    scene.Destroy(levelObject);
    CharacterSceneTest::TearDown();
  }

  // A second of play: a hop forward, left or right onto a free table, and bots topped up.
  void Second() {
    HopPlayer();
    // A bot finds no free table now and then: the next second tries again.
    for (int tries = 0; Bots() < kBots && tries < kBots; ++tries) GEMP::Emit(EventType::CharacterManager::CreateBot, false);
    Frames(30);
  }

  // Onto a free table ahead, level points only when nothing else is free (they would raise the
  // bots' tiers for good, and each new tier fills a pool); a bot standing on the only table
  // ahead is taken off the board first.
  void HopPlayer() const {
    const Character* player = CharacterManager::Player();
    if (!player || player->IsMovingNow) return;
    const auto line = LevelManager::Level().find(player->CurrentCellId.x + 1);
    if (line == LevelManager::Level().end()) return;
    int blocker = 0;
    for (bool anyTable : {false, true}) {
      for (const auto& [step, event] : {std::pair{0, EventType::Input::Forward}, std::pair{-1, EventType::Input::Left},
                                        std::pair{1, EventType::Input::Right}}) {
        const int y = player->CurrentCellId.y + step;
        if (y < 0 || y >= LevelManager::ElementsInLine()) continue;
        const LevelCell& cell = *line->second[static_cast<std::size_t>(y)];
        const bool plain = cell.TableType != TableType::Buf4;
        if (!cell.IsCellSafe() || (!plain && !anyTable)) continue;
        if (cell.CharacterId == 0) {
          GEMP::Emit(event, player->CharacterId);
          return;
        }
        blocker = cell.CharacterId;
      }
    }
    if (blocker > 0) GEMP::Emit(EventType::CharacterManager::RemoveCharacter, blocker);
  }

  // Seconds of play, a bot lost every fourth besides those left behind.
  void PlayFromTheStart(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      if (s % 4 == 0 && Bots() > 0) GEMP::Emit(EventType::CharacterManager::RemoveCharacter, NewestBot());
      Second();
    }
  }

  static int Bots() { return static_cast<int>(CharacterManager::_characters().size()) - (CharacterManager::Player() ? 1 : 0); }
  static int NewestBot() { return std::prev(CharacterManager::_characters().end())->first; }

  engine::GameObject* levelObject = nullptr;
};

TEST_F(SteadyPlayTest, AFrameOfPlayTakesNothingFromTheHeapOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitized builds give routines fresh frames";
#endif
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
  // The fixture's records of events and console lines would count.
  GEMP::SetEmitObserver(nullptr);
  engine::Console::SetSink([](engine::Console::Level, std::string_view) {});
  // The pools grow to what a level asks of them at its busiest; the same level played again
  // from its start asks no more, so every allocation left is one a frame makes.
  PlayFromTheStart(kSeconds);
  engine::Random::Seed(kSeed);
  GEMP::Emit(EventType::Game::TryAgain);
  // The character manager heard the try-again before the level was rebuilt: place the player now.
  if (!CharacterManager::Player()) GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Frames(12);  // the bots taken off by the try-again finish their death effect
  GEMP::Emit(EventType::Game::Play);
  const int bot = NewestBot();
  const std::size_t before = AllocationCount();
  PlayFromTheStart(kSeconds);
  EXPECT_EQ(AllocationCount() - before, 0u);
  ASSERT_NE(CharacterManager::Player(), nullptr);
  EXPECT_FALSE(manager->gamePaused()) << "the player played on";
  EXPECT_GT(LevelManager::MinIndexInLevel(), 60) << "lines were made";
  EXPECT_GT(NewestBot(), bot + 20) << "bots were replaced";
}

}  // namespace
