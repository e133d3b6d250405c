/*
 * Drives the controller of one preview bot frame by frame on a hand-painted field and checks the
 * route it plans, when it starts to move and when it goes away. Tests feed it landing, table and
 * removal signals over the bus, and an emit observer collects its commands and removal requests in
 * sent. Random waits are pinned to their lower bound, so a given number of frames gives the same
 * outcome on each run. A test paints the field before it creates the bot, because the route is
 * planned from the cells of the static level store.
 */
#include "preview/BotInputForPreview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages/BotJumpInfo.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "game/level/LevelTestSupport.h"
#include "level/LevelManager.h"
#include "preview/CharacterManagerForPreview.h"

using engine::Vector2Int;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kBotId = 4;

// Every latency at its shortest.
class ShortestLatency final : public engine::RandomSource {
 public:
  int NextInt(int minInclusive, int) override { return minInclusive; }
  float NextFloat(float minInclusive, float) override { return minInclusive; }
};

// One preview bot's controller on a painted field of nine cells a line, and the commands and
// removal requests it sends.
class BotInputForPreviewTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    ASSERT_EQ(DataManager::CurrentLevelData().ElementsInLine, 9);
    // Install hands back the source it replaces, which TearDown puts in again so that later tests
    // don't inherit the fixed latencies.
    previousRandom_ = engine::Random::Install(std::make_unique<ShortestLatency>());
    scene.resources().AddTemplate("BotInputForPreview", engine::Template{"BotInputForPreview", [](engine::GameObject& root) {
                                    root.AddComponent<BotInputForPreview>();
                                  }});
    owner = &scene.CreateObject("CharacterManagerForPreview");
    CharacterManagerForPreview::PreviewPlaying() = true;
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      const std::string name = event.FullName();
      // The payload is read as an int only after the name has matched, since other events carry
      // other types: ReadyToJump, for one, carries a BotJumpInfo.
      if (name.starts_with("InputPreview.") || name == "CharacterManager.RemoveCharacter") {
        sent.push_back(name + " " + std::to_string(payload.As<int>()));
      }
    });
  }

  void TearDown() override {
    // The observer captures this fixture, so it has to be gone before the fixture is. The step of
    // zero seconds lets the scene finish the destruction without moving time on.
    GEMP::SetEmitObserver(nullptr);
    scene.Destroy(owner);
    scene.Step(0);
    engine::Random::Install(std::move(previousRandom_));
    BusTest::TearDown();
  }

  // Lines 0 ... count - 1, plain unless painted; the last line is the finish.
  static void Field(int count, const std::vector<std::pair<int, std::string>>& painted = {}) {
    LevelManager::Level().clear();
    for (int x = 0; x < count; ++x) {
      LevelLine& line = LevelManager::Level()[x];
      for (int y = 0; y < 9; ++y) line.push_back(std::make_shared<LevelCell>(Vector2Int{x, y}));
      leveltest::Paint(line, "ooooooooo");
    }
    // Painted lines replace the plain ones made above. A line number outside the field throws in
    // at() instead of adding a line.
    for (const auto& [x, pattern] : painted) leveltest::Paint(LevelManager::Level().at(x), pattern);
    LevelManager::MinIndexInLevel() = 0;
    LevelManager::MaxIndexInLevel() = count - 1;
    LevelManager::ElementsInLine() = 9;
    LevelManager::FinishLine() = count - 1;
  }

  // As the preview's character manager makes a controller.
  BotInputForPreview& CreateBot(Vector2Int start, bool enabled = true) {
    auto& controller = *scene.Instantiate("BotInputForPreview", owner)->GetComponent<BotInputForPreview>();
    // No frame passes between these calls, so the controller has its place, id and enabled state
    // before its first update.
    controller.PrepareBotAndOccupyStartPosition(start);
    controller.SetCharacterId(kBotId);
    controller.SetControllerEnabled(enabled);
    return controller;
  }

  // The landing signal the character manager sends.
  static void Landed(int id = kBotId) {
    BotJumpInfo info;
    info.IsReadyToJump = true;
    info.BotId = id;
    GEMP::Emit(EventType::BotAI::ReadyToJump, info);
  }

  void Run(float seconds) {
    // Adding up 1/30 is inexact, and the small margin keeps a rounding error from adding a frame:
    // Run(0.2f) is six steps and Run(kFrame) is one.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Step(kFrame);
  }

  static std::string Sent(const char* event) { return std::string(event) + " " + std::to_string(kBotId); }

  engine::Scene scene;
  engine::GameObject* owner = nullptr;
  std::vector<std::string> sent;

 private:
  std::unique_ptr<engine::RandomSource> previousRandom_;
};

// Kinds 0 ... 5 only: the coin and the water before the table are passed over.
TEST_F(BotInputForPreviewTest, TheRouteLeadsToTheFirstPlainOrBuffTableOfTheLastLine) {
  Field(6, {{5, "$.2oooooo"}});
  BotInputForPreview& bot = CreateBot({0, 3});
  Run(kFrame);
  bot.GetPath();
  ASSERT_EQ(bot.path().size(), 5u);
  EXPECT_EQ(bot.path().front(), (Vector2Int{5, 2}));

  // Each step comes off the back and names its side; an empty route stays.
  using Command = BotInputForPreview::Command;
  while (!bot.path().empty()) {
    // Both ends of the step are read before GetMoveDirection, which takes the step off the route
    // and moves currentPosition. Going from column 3 to column 2 counts as Left.
    const Vector2Int from = bot.currentPosition();
    const Vector2Int next = bot.path().back();
    const Command expected = next.y < from.y ? Command::Left : next.y > from.y ? Command::Right : Command::Forward;
    EXPECT_EQ(bot.GetMoveDirection(), expected);
    EXPECT_EQ(bot.currentPosition(), next);
  }
  EXPECT_EQ(bot.GetMoveDirection(), Command::Stay);

  // A slider exit or a spring puts the bot elsewhere: it replans from there.
  GEMP::Emit(EventType::BotAI::NextTable, Payload(Vector2Int{3, 2}, kBotId + 1));
  EXPECT_TRUE(bot.path().empty());
  GEMP::Emit(EventType::BotAI::NextTable, Payload(Vector2Int{3, 2}, kBotId));
  EXPECT_EQ(bot.currentPosition(), (Vector2Int{3, 2}));
  ASSERT_EQ(bot.path().size(), 2u);
  EXPECT_EQ(bot.path().front(), (Vector2Int{5, 2}));
}

TEST_F(BotInputForPreviewTest, ALastLineWithoutTablesGivesNoRouteAndIsTriedAgainEverySecond) {
  Field(8, {{7, "$$$^^xx.."}});
  CreateBot({0, 4});
  Run(kFrame);
  Landed();
  Run(3);
  EXPECT_THAT(sent, IsEmpty());
  // The one table of the last line is now in column 8, four columns to the right of the bot, so
  // its new route has to include a Right. The run of just over a second covers the next retry.
  leveltest::Paint(LevelManager::Level().at(7), "$$$^^xx.o");
  Run(1.05f);
  EXPECT_THAT(sent, Contains(Sent("InputPreview.Right")));
}

// Without a landing signal the controller counts the frames it waited and carries on by itself.
TEST_F(BotInputForPreviewTest, ABotWithoutALandingSignalGetsGoingOnItsOwn) {
  Field(8);
  BotInputForPreview& bot = CreateBot({0, 4});
  Run(1);
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_FALSE(bot.readyToJump());
  Landed(kBotId + 1);  // another bot's
  // This brings the wait to 2.5 seconds. The one landing signal so far named another bot, so being
  // ready must come from the controller's own count.
  Run(1.5f);
  EXPECT_TRUE(bot.readyToJump());
  EXPECT_FALSE(sent.empty());
}

TEST_F(BotInputForPreviewTest, OnlyAnEnabledBotOfAPlayingPreviewMoves) {
  struct Case {
    bool playing, enabled, moves;
  };
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    Field(8);
    CharacterManagerForPreview::PreviewPlaying() = c.playing;
    BotInputForPreview& bot = CreateBot({0, 4}, c.enabled);
    Run(kFrame);
    Landed();
    // Commands from the earlier case or from the setup frame must not count towards this one.
    sent.clear();
    Run(2);
    EXPECT_EQ(!sent.empty(), c.moves) << c.playing << c.enabled;
    // Each case reuses the same bot id, so a controller left over would answer the next case's
    // landing signal too.
    scene.Destroy(&bot.gameObject());
  }
  CharacterManagerForPreview::PreviewPlaying() = true;
  BotInputForPreview& bot = CreateBot({0, 4}, true);
  Run(kFrame);
  GEMP::Emit(EventType::BotAI::EnableAI, false);
  EXPECT_FALSE(bot.isEnable());
}

TEST_F(BotInputForPreviewTest, ABotWaitingOnTheLastLineAsksToBeRemoved) {
  Field(8);
  CreateBot({7, 4});
  Run(0.2f);
  EXPECT_THAT(sent, Contains(Sent("CharacterManager.RemoveCharacter")));
  EXPECT_THAT(lines, Contains(Line{Level::Error, "DESTROY BOT!!!!!"}));
}

TEST_F(BotInputForPreviewTest, RemovalOfItsOwnIdOrOfEveryBotDestroysTheController) {
  Field(8);
  struct Case {
    int removedId;
    bool destroyed;
  };
  // Bot 4 must outlive the removal of id 5, go with its own id, and go with 0, which addresses
  // every bot.
  for (const Case c : {Case{kBotId + 1, false}, Case{kBotId, true}, Case{0, true}}) {
    BotInputForPreview& bot = CreateBot({0, 4});
    Run(kFrame);
    GEMP::Emit(EventType::Character::Remove, c.removedId);
    // Read before the next frame: the object is marked at once and can still be asked. The Destroy
    // below clears away the bot that survived the first case.
    EXPECT_EQ(bot.gameObject().IsDestroyed(), c.destroyed) << c.removedId;
    scene.Destroy(&bot.gameObject());
    Run(kFrame);
  }
}

}  // namespace
