/*
 * Tests the bot controller from choosing a target, through planning a route, to sending jump
 * commands and asking for its own removal. Each test paints a field into the level manager's
 * static store, places the player, creates bots and steps the scene in fixed frames. An observer
 * writes the commands down as event name and bot id, and a replaced random source makes the delays
 * predictable. The store, the character table and the pause flag are static and outlive a single
 * bot, so the tests set them before the bots act. Destroyed controllers disappear with the next
 * scene step.
 */
#include "input/BotInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/messages/BotJumpInfo.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameManager.h"
#include "game/core/AllocationCounter.h"
#include "game/core/BusTest.h"
#include "game/level/LevelTestSupport.h"
#include "level/LevelManager.h"

using engine::Vector2Int;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Delays end on whole frames: the default latency of 0.45 passes during the fifth frame, so such a
// bot jumps every 0.5 seconds.
constexpr float kFrame = 0.1f;
constexpr int kBotId = 7;

// Plays the upper end of every float range and records the ranges asked for.
class HighestLatency final : public engine::RandomSource {
 public:
  explicit HighestLatency(std::vector<std::pair<float, float>>& ranges) : ranges_(ranges) {}
  int NextInt(int minInclusive, int) override { return minInclusive; }
  float NextFloat(float minInclusive, float maxInclusive) override {
    // Noted before answering, so a test can check which range the bot asked for and not just the
    // delay it got.
    ranges_.emplace_back(minInclusive, maxInclusive);
    return maxInclusive;
  }

 private:
  // Refers to the fixture's vector, so the fixture has to put the earlier source back before that
  // vector is destroyed; TearDown does this.
  std::vector<std::pair<float, float>>& ranges_;
};

// Bots on a painted field (nine cells a line, as the shipped levels), the player's die standing
// in the character table, and every command and removal request they send.
class BotInputTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    // The painted lines are nine cells wide, so the loaded level data has to agree with them.
    ASSERT_EQ(DataManager::PlayerData().CurrentLevelDataValue(DataManager::BaseData()).ElementsInLine, 9);
    // Install hands back the source that was active before; it is kept so that TearDown can
    // restore it.
    previousRandom_ = engine::Random::Install(std::make_unique<HighestLatency>(latencyRanges));
    scene.resources().AddTemplate("BotInput", engine::Template{"BotInput", [](engine::GameObject& root) {
                                    root.AddComponent<BotInput>();
                                  }});
    // Parent of the bot controllers, so destroying it removes them all and its child count tells
    // how many are left.
    managerObject = &scene.CreateObject("CharacterManagerForGame");
    SetGameRunning(true);
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      const std::string name = event.FullName();
      // Other events are skipped before the payload is read, because it is read as an int, the
      // bot's id.
      if (name.starts_with("Input.") || name == "CharacterManager.RemoveCharacter") {
        sent.push_back(name + " " + std::to_string(payload.As<int>()));
      }
    });
  }

  void TearDown() override {
    GEMP::SetEmitObserver(nullptr);
    // Destroying the parent only marks the bots; the step of zero seconds carries it out without
    // letting time pass. It happens while the replaced random source is still installed.
    scene.Destroy(managerObject);
    scene.Step(0);
    SetGameRunning(false);
    engine::Random::Install(std::move(previousRandom_));
    BusTest::TearDown();
  }

  static void SetGameRunning(bool running) {
    // The pause flag is static, so a throwaway manager that is not part of the scene can change it
    // for the whole game.
    GameManager flags;
    running ? flags.PlayGame({}) : flags.PauseGame({});
  }

  // `count` lines from `firstLine`, plain unless painted; the finish lies far beyond.
  static void Field(int firstLine, int count, const std::vector<std::pair<int, std::string>>& painted = {}) {
    LevelManager::Level().clear();
    for (int x = firstLine; x < firstLine + count; ++x) AddLine(x, "ooooooooo");
    for (const auto& [x, pattern] : painted) leveltest::Paint(LevelManager::Level().at(x), pattern);
    LevelManager::MinIndexInLevel() = firstLine;
    LevelManager::MaxIndexInLevel() = firstLine + count - 1;
    LevelManager::ElementsInLine() = 9;
    LevelManager::FinishLine() = 1000;
  }

  // Replaces the line if it exists. It leaves the index limits alone, so a caller that extends the
  // field has to raise MaxIndexInLevel itself.
  static void AddLine(int x, const std::string& pattern) {
    LevelLine& line = LevelManager::Level()[x];
    line.clear();
    for (int y = 0; y < static_cast<int>(pattern.size()); ++y) line.push_back(std::make_shared<LevelCell>(Vector2Int{x, y}));
    leveltest::Paint(line, pattern);
  }

  // Registers the fixture's own Character under the default player id, the entry through which the
  // bots find the player.
  void PlacePlayer(Vector2Int cell) {
    player.CurrentCellId = cell;
    CharacterManager::_characters()[CharacterManager::_defaultPlayerId()] = &player;
  }

  // Equal limits give a fixed latency, so tests that don't care about the range still know when
  // the next jump comes.
  static Bot Kind(BotType type, float minLatency = 0.45f, float maxLatency = 0.45f) {
    Bot bot;
    bot.Type = type;
    bot.MinJumpLatency = minLatency;
    bot.MaxJumpLatency = maxLatency;
    return bot;
  }

  // As the game's character manager makes a bot's controller.
  BotInput& CreateBot(const Bot& kind, Vector2Int start, int id = kBotId, bool enabled = true) {
    // The controller is prepared with its kind and start cell first, then gets its id, and is
    // enabled last, so it cannot act half set up.
    engine::GameObject* object = scene.Instantiate("BotInput", managerObject);
    auto* controller = object->GetComponent<BotController>();
    controller->PrepareBotAndOccupyStartPosition(kind, start);
    controller->SetCharacterId(id);
    controller->SetControllerEnabled(enabled);
    return *object->GetComponent<BotInput>();
  }

  void Run(float seconds) {
    // The small tolerance absorbs rounding in the summed time: Run(0.6f) takes six steps and not a
    // seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Step(kFrame);
  }

  static std::string Sent(const char* event, int id = kBotId) { return std::string(event) + " " + std::to_string(id); }

  engine::Scene scene;
  engine::GameObject* managerObject = nullptr;
  Character player;
  std::vector<std::string> sent;
  std::vector<std::pair<float, float>> latencyRanges;

 private:
  std::unique_ptr<engine::RandomSource> previousRandom_;
};

TEST_F(BotInputTest, TargetFollowsTheKindAndTheLeadOfThePlayer) {
  // Line 7: a run-ahead target counts water but not coins; a catch-up target wants a plain table.
  Field(0, 26, {{7, ".$ooooooo"}, {12, "$$^oooooo"}, {13, "$$$$$$$$$"}, {15, "x.ooooooo"}, {25, "^^$oooooo"}});
  const struct {
    const char* what;
    BotType type;
    Vector2Int bot, player;
    Vector2Int target;
  } cases[] = {
      {"medium far behind runs ahead", BotType::Medium, {2, 4}, {20, 4}, {7, 0}},
      {"weak 8 behind catches up", BotType::Weak, {2, 4}, {10, 4}, {7, 2}},
      {"strong 8 behind catches up", BotType::Strong, {2, 4}, {10, 4}, {7, 2}},
      {"catch-up line past the store", BotType::Weak, {22, 4}, {30, 4}, {0, 0}},
      {"level with the player runs ahead", BotType::Strong, {10, 4}, {10, 0}, {15, 1}},
      {"run-ahead line stops at the store's last", BotType::Weak, {23, 4}, {5, 4}, {25, 3}},
      {"strong stalks the player's own table", BotType::Strong, {10, 4}, {12, 6}, {12, 6}},
      {"weak stalks the first plain table of the line", BotType::Weak, {10, 4}, {12, 6}, {12, 3}},
      {"weak with no plain table stalks the player", BotType::Weak, {11, 4}, {13, 6}, {13, 6}},
      {"medium never stalks", BotType::Medium, {10, 4}, {12, 6}, {15, 1}},
  };
  for (const auto& c : cases) {
    PlacePlayer(c.player);
    // Created disabled, so the bot stays on its start cell and sends nothing while its choice is
    // read.
    BotInput& bot = CreateBot(Kind(c.type), c.bot, kBotId, false);
    EXPECT_EQ(bot.ChooseTarget(), c.target) << c.what;
    scene.Destroy(&bot.gameObject());
    // Lets the destruction take effect, so that the next case has just one bot with this id.
    scene.Step(0);
  }
  // With no player die the player counts as standing at (0, 0): every bot runs ahead.
  CharacterManager::_characters().clear();
  EXPECT_EQ(CreateBot(Kind(BotType::Weak), {10, 4}, kBotId, false).ChooseTarget(), (Vector2Int{15, 1}));
}

TEST_F(BotInputTest, EachJumpTakesTheNextStepOfTheRoute) {
  PlacePlayer({0, 0});
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> painted;
    Vector2Int start;
    const char* command;
    Vector2Int after;
  } cases[] = {
      // Running ahead toward the first table of line 15.
      {"left diagonal", {}, {10, 4}, "Input.Left", {11, 3}},
      {"right diagonal", {{15, "xxxxxxxxo"}}, {10, 4}, "Input.Right", {11, 5}},
      // No table on either diagonal: the route repeats the bot's cell and the bot hops straight on.
      {"gap ahead", {{11, "ooo...ooo"}}, {10, 4}, "Input.Forward", {10, 4}},
  };
  for (const auto& c : cases) {
    Field(10, 8, c.painted);
    sent.clear();
    BotInput& bot = CreateBot(Kind(BotType::Weak), c.start);
    // One frame is enough: the first jump does not wait for a latency.
    Run(0.1f);
    EXPECT_THAT(sent, ElementsAre(Sent(c.command))) << c.what;
    EXPECT_EQ(bot.currentPosition(), c.after) << c.what;
    scene.Destroy(&bot.gameObject());
    scene.Step(0);
  }
}

TEST_F(BotInputTest, JumpsAreALatencyApartDrawnOverTheBotsWholeRange) {
  Field(10, 12);
  PlacePlayer({0, 0});
  // With the upper end drawn the wait is 0.65 seconds. The six frames after the first jump cover
  // 0.6 and stay silent; the seventh reaches 0.7 and brings the second jump. Any draw below 0.6
  // would have jumped earlier.
  CreateBot(Kind(BotType::Weak, 0.3f, 0.65f), {10, 4});
  Run(0.1f);
  EXPECT_EQ(sent.size(), 1u);
  Run(0.6f);
  EXPECT_EQ(sent.size(), 1u);  // the upper end was drawn
  Run(0.1f);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_THAT(latencyRanges, testing::Each(std::pair{0.3f, 0.65f}));
}

TEST_F(BotInputTest, AnEmptyRouteInsideTheWindowIsRetriedEverySecondWithoutCommands) {
  // The bot stands on the store's last line: nothing lies ahead to plan over.
  Field(10, 6);
  PlacePlayer({0, 0});
  // The ten-second latency tells the two waits apart: a command after about four seconds can only
  // come from the one-second retry.
  BotInput& bot = CreateBot(Kind(BotType::Weak, 10, 10), {15, 4});
  Run(3.5f);
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_EQ(bot.currentPosition(), (Vector2Int{15, 4}));

  // New lines ahead are found at the next retry, long before a ten-second latency would end.
  for (int x = 16; x <= 21; ++x) AddLine(x, "ooooooooo");
  LevelManager::MaxIndexInLevel() = 21;
  // Tries fall at about 0.1, 1.1, 2.1 and 3.1 seconds. This run ends at 3.9, just short of the
  // next one, and the following 0.6 seconds include it.
  Run(0.4f);
  EXPECT_THAT(sent, IsEmpty());
  Run(0.6f);
  EXPECT_THAT(sent, ElementsAre(Sent("Input.Left")));
}

TEST_F(BotInputTest, StrongBotReplansTowardThePlayerBeforeEveryJump) {
  Field(10, 12);
  PlacePlayer({12, 4});
  // The player is two lines ahead, so the strong bot stalks its cell. Both diagonals cost the same
  // here and the right one is weighed first, so it goes to (11, 5).
  BotInput& bot = CreateBot(Kind(BotType::Strong), {10, 4});
  Run(0.1f);
  ASSERT_THAT(sent, ElementsAre(Sent("Input.Right")));
  ASSERT_EQ(bot.path(), (BotAI::Route{{12, 4}}));  // the rest of the route to the old cell turns left

  // From (11, 5) the kept step to (12, 4) would be a left jump, whereas the moved player lies to
  // the right. The second right command therefore proves that the route was planned anew.
  PlacePlayer({13, 8});
  Run(0.5f);
  EXPECT_THAT(sent, ElementsAre(Sent("Input.Right"), Sent("Input.Right")));
  EXPECT_EQ(bot.currentPosition(), (Vector2Int{12, 6}));
}

TEST_F(BotInputTest, BelowTheStoresFirstLineTheBotStaysThenAsksForItsRemoval) {
  Field(10, 8);
  PlacePlayer({0, 0});
  CreateBot(Kind(BotType::Weak), {9, 4});
  Run(0.1f);
  EXPECT_THAT(sent, ElementsAre(Sent("Input.Stay")));
  Run(0.5f);
  EXPECT_THAT(sent, ElementsAre(Sent("Input.Stay"), Sent("CharacterManager.RemoveCharacter")));
  Run(2);
  EXPECT_EQ(sent.size(), 2u);  // its routine has ended
}

TEST_F(BotInputTest, ABotAtTheFinishAsksForItsRemovalWhileItJumps) {
  Field(10, 12);
  LevelManager::FinishLine() = 14;
  PlacePlayer({0, 0});
  CreateBot(Kind(BotType::Weak), {10, 4});
  Run(0.1f);
  sent.clear();
  // Tells the bot that it is still in the air, which holds back its next jump. The landing message
  // belongs to another id and must not release it.
  BotJumpInfo jumping;
  jumping.BotId = kBotId;
  BotJumpInfo otherLands;
  otherLands.BotId = kBotId + 1;
  otherLands.IsReadyToJump = true;
  GEMP::Emit(EventType::BotAI::ReadyToJump, jumping);
  GEMP::Emit(EventType::BotAI::ReadyToJump, otherLands);
  Run(1);
  EXPECT_THAT(sent, IsEmpty());

  // A spring sends it past the finish line; a message for another bot changes nothing.
  GEMP::Emit(EventType::BotAI::NextTable, Payload(Vector2Int{15, 6}, kBotId + 1));
  Run(0.2f);
  EXPECT_THAT(sent, IsEmpty());
  GEMP::Emit(EventType::BotAI::NextTable, Payload(Vector2Int{15, 6}, kBotId));
  Run(0.1f);
  ASSERT_FALSE(sent.empty());
  // Checks what is sent and not how often, so a repeated request is accepted.
  EXPECT_THAT(sent, testing::Each(Sent("CharacterManager.RemoveCharacter")));
  EXPECT_THAT(lines, testing::Contains(Line{Level::Error, "DESTROY BOT!!!!!"}));
}

TEST_F(BotInputTest, ANewCellFromTheManagerReplansFromThere) {
  Field(10, 12);
  PlacePlayer({0, 0});
  // Disabled, so no jump uses up a step and the planned route can be read whole.
  BotInput& bot = CreateBot(Kind(BotType::Weak), {10, 4}, kBotId, false);
  scene.Step(kFrame);  // it listens from its start on
  GEMP::Emit(EventType::BotAI::NextTable, Payload(Vector2Int{13, 8}, kBotId));
  EXPECT_EQ(bot.currentPosition(), (Vector2Int{13, 8}));
  // Run ahead to (18, 0): five steps, all toward the left edge.
  EXPECT_EQ(bot.path().size(), 5u);
  // Routes are stored from the target back to the start, so the last entry is the next step: from
  // (13, 8) one line on and one cell left.
  EXPECT_EQ(bot.path().back(), (Vector2Int{14, 7}));
}

TEST_F(BotInputTest, BotsActOnlyWhilePlayRunsAndTheyAreEnabled) {
  Field(10, 40);
  PlacePlayer({0, 0});
  CreateBot(Kind(BotType::Weak), {10, 4}, kBotId, false);
  // The steps build on each other: each one starts with the bot in the state the step before left
  // it in.
  const struct {
    const char* what;
    EventValue event;
    Payload payload;
    bool paused;
    bool acts;
  } steps[] = {
      {"created disabled", EventValue(EventType::Game::LoadingFinish), {}, false, false},
      {"play", EventValue(EventType::Game::Play), {}, false, true},
      {"pause", EventValue(EventType::Game::Pause), {}, false, false},
      {"enabled again", EventValue(EventType::BotAI::EnableAI), true, false, true},
      {"the game's own pause", EventValue(EventType::Game::Load), {}, true, false},
      {"lose", EventValue(EventType::Game::PlayerLose), {}, false, false},
      {"enabled after the loss", EventValue(EventType::BotAI::EnableAI), true, false, true},
      {"disabled by the manager", EventValue(EventType::BotAI::EnableAI), false, false, false},
  };
  for (const auto& s : steps) {
    GEMP::Emit(s.event, s.payload);
    // Set apart from the event, so the Load step shows that the game's pause stops a bot that is
    // still enabled, and the lose step that the event itself disables it.
    SetGameRunning(!s.paused);
    sent.clear();
    // One second is more than twice the latency, so a bot that may act is bound to send something.
    Run(1);
    EXPECT_EQ(!sent.empty(), s.acts) << s.what;
  }
}

TEST_F(BotInputTest, RemovalWithItsIdOrZeroDestroysTheController) {
  Field(10, 40);
  PlacePlayer({0, 0});
  // The bots start at (10, 2), (10, 4) and (10, 6), so each has its own cell and id.
  for (int id : {1, 2, 3}) CreateBot(Kind(BotType::Weak), {10, 2 * id}, id);
  Run(0.1f);
  GEMP::Emit(EventType::Character::Remove, 2);
  // Carries out the destruction without advancing time, so the two other bots do not jump before
  // the count.
  scene.Step(0);
  ASSERT_EQ(managerObject->childCount(), 2u);
  sent.clear();
  Run(1);
  EXPECT_EQ(sent.size(), 4u);  // two jumps each for bots 1 and 3
  for (const std::string& command : sent) EXPECT_FALSE(command.ends_with(" 2")) << command;

  // Id 0 belongs to none of the bots and addresses them all.
  GEMP::Emit(EventType::Character::Remove, 0);
  scene.Step(0);
  EXPECT_EQ(managerObject->childCount(), 0u);
  sent.clear();
  Run(2);
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(BotInputTest, ASteadyDecisionAllocatesNothing) {
  Field(10, 60);
  PlacePlayer({0, 0});
  CreateBot(Kind(BotType::Weak), {10, 4});
  // Room for each delay drawn in this test, so the recording vector does not grow and add
  // allocations to the measured part.
  latencyRanges.reserve(100);
  GEMP::SetEmitObserver(nullptr);
  int commands = 0;
  // Takes the place of the fixture's observer, which builds strings and would itself allocate on
  // each event.
  GEMP::SetEmitObserver([&commands](EventValue event, const Payload&) {
    if (event == EventValue(EventType::Input::Right) || event == EventValue(EventType::Input::Left)) ++commands;
  });
  Run(3);  // the route buffers and the scheduler's queues reach their size

  // A frame of the scene costs allocations of its own: count those with the bot idle.
  GEMP::Emit(EventType::BotAI::EnableAI, false);
  std::size_t before = AllocationCount();
  Run(10);
  const std::size_t idle = AllocationCount() - before;

  GEMP::Emit(EventType::BotAI::EnableAI, true);
  const int commandsBefore = commands;
  // Read again after the enabling event, so the cost of sending that event is not charged to the
  // bot.
  before = AllocationCount();
  Run(10);
  EXPECT_EQ(AllocationCount() - before, idle);
  // Ten seconds at one jump every 0.5 seconds make 20. The check shows that the bot really was
  // deciding while the allocation count stayed at the idle level.
  EXPECT_EQ(commands - commandsBefore, 20);
}

}  // namespace
