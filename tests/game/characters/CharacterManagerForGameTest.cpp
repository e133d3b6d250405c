/*
 * Drives the game's character manager through events, dice moves and direct landing calls, and
 * checks who is on the field afterwards. The fixture tunes the spawning rules and starts play; a
 * test then lays out a field of text lines, creates the player by event, moves dice and lets the
 * jumps end. Results are read from the manager's table of characters, the cells' own marks and the
 * recorded list of events. The later fixture swaps the fake controller for the real bot input, to
 * check that dice and controllers are dealt again after a bot leaves.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/BotController.h"
#include "engine/core/Random.h"
#include "game/GameManager.h"
#include "game/characters/CharacterSceneFixture.h"
#include "game/core/AllocationCounter.h"
#include "input/BotInput.h"

namespace {

using Position = CharacterManager::Position;

// Stands in for the bot controller: it only remembers what the manager told it.
class FakeController : public engine::Component, public BotController {
 public:
  // Only the cell is kept, as the tests compare it with the cell the bot really stands on.
  void PrepareBotAndOccupyStartPosition(const Bot&, engine::Vector2Int position) override { start = position; }
  void SetCharacterId(int id) override { characterId = id; }
  void SetControllerEnabled(bool enabled) override { enabledByManager = enabled; }
  int ControlledCharacterId() const override { return characterId; }

  engine::Vector2Int start;
  int characterId = 0;
  bool enabledByManager = false;
};

class CharacterManagerForGameTest : public CharacterSceneTest {
 protected:
  // The base tuning goes first so that these values win. Replacements may appear one to three
  // lines ahead of the player, a span short enough for a test to leave a single free table in it.
  void Tune(nlohmann::json& config) override {
    CharacterSceneTest::Tune(config);
    config["BotStarts"] = {0, 10, 20};
    config["MinimumFrontSpawnDistanceBetweenPlayerAndBot"] = 1;
    config["MaximumFrontSpawnDistanceBetweenPlayerAndBot"] = 3;
    config["BotLevelEndCreatingOffset"] = 5;
  }

  // Play is emitted after the base set-up so that every test here starts in a running game; moves
  // are dropped while it is paused.
  void SetUp() override {
    CharacterSceneTest::SetUp();
    GEMP::Emit(EventType::Game::Play);
  }

  // A checkerboard of plain tables, line 0 first.
  void Checkerboard(int lines, int finishLine) {
    std::vector<std::string> field;
    // Even lines have tables at places 0, 2 and 4, odd ones at 1 and 3, so a diagonal step that
    // stays on the field always finds a table: (0, 0) to the right is (1, 1).
    for (int x = 0; x < lines; ++x) field.push_back(x % 2 == 0 ? "o.o.o" : ".o.o.");
    Field(field, finishLine);
  }

  // The player sits in the same table as the bots, so it is taken off the count, but only while
  // there is one.
  int Bots() const { return static_cast<int>(CharacterManager::_characters().size()) - (CharacterManager::Player() ? 1 : 0); }
};

TEST_F(CharacterManagerForGameTest, ThePlayerStartsOnTheFirstSafeTableOfTheStartLineAtLevelOne) {
  Field({".$o.o", ".o.o."});
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Character* player = CharacterManager::Player();
  ASSERT_NE(player, nullptr);
  // Place 0 is water, so the first table that holds a die is the coin at place 1: a coin counts as
  // safe.
  EXPECT_EQ(player->CurrentCellId, (engine::Vector2Int{0, 1}));
  EXPECT_FLOAT_EQ(player->FragPointsCount, 1);
  EXPECT_EQ(manager->OccupantOf({0, 1}), PlayerId());
}

TEST_F(CharacterManagerForGameTest, BotTypeDrawsWalkTheChancesAndFallBackOnTheLastRecord) {
  std::vector<Bot> bots(2);
  bots[0].AppearChance = 30;
  bots[1].AppearChance = 70;
  // With chances 30 and 70 a draw of 30 still belongs to the first record, since the bound is
  // inclusive, and 31 is the first to reach the second.
  for (const auto& [draw, expected] : std::vector<std::pair<int, int>>{{0, 0}, {30, 0}, {31, 1}, {99, 1}}) {
    EXPECT_EQ(CharacterManagerForGame::ChooseBotType(bots, draw), &bots[expected]) << draw;
  }
  // The chances now add up to only 40, so a draw of 90 runs past both and the last record is
  // taken.
  bots[1].AppearChance = 10;
  EXPECT_EQ(CharacterManagerForGame::ChooseBotType(bots, 90), &bots[1]);
}

TEST_F(CharacterManagerForGameTest, ABotsLevelIsThePlayersScaledThenOffsetEitherWay) {
  Bot bot;
  bot.LevelCoefficient = 1.25f;
  bot.MinLevelOffset = 1;
  bot.MaxLevelOffset = 4;
  std::set<int> levels;
  // The upper offset is exclusive: 1 to 3 is added to or taken from 12, which gives 9 to 11 and 13
  // to 15. With 400 draws for six values, a missing one is next to impossible.
  for (int i = 0; i < 400; ++i) levels.insert(CharacterManagerForGame::BotLevel(10, bot));
  EXPECT_EQ(levels, (std::set<int>{9, 10, 11, 13, 14, 15})) << "12.5 rounds to 12, which the offset always leaves";
  // A level of 0.01 rounds to 0, and 5 taken off would give -5, so this shows the floor of 1.
  bot.LevelCoefficient = 0.01f;
  bot.MinLevelOffset = bot.MaxLevelOffset = 5;
  for (int i = 0; i < 20; ++i) EXPECT_GE(CharacterManagerForGame::BotLevel(1, bot), 1);
}

// BotStarts 0, 10, 20: a bot per threshold passed, all at once for a late first landing.
TEST_F(CharacterManagerForGameTest, LandingsTopUpTheBotsByTheThresholdsPassed) {
  Checkerboard(60, 50);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Character& player = *CharacterManager::Player();
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(Bots(), 1);
  manager->ComplitingMove(PlayerId(), {25, 1});
  EXPECT_EQ(player.CurrentCellId, (engine::Vector2Int{25, 1}));
  EXPECT_EQ(Bots(), 3);
}

TEST_F(CharacterManagerForGameTest, NoBotsComeNearTheFinish) {
  Checkerboard(60, 30);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  manager->ComplitingMove(PlayerId(), {25, 1});  // 25 + 5 is not below 30
  EXPECT_EQ(Bots(), 0);
}

TEST_F(CharacterManagerForGameTest, AKilledBotIsReplacedButOneAtTheFinishIsNot) {
  Checkerboard(60, 40);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Move(PlayerId(), Position::Right);
  Settle();
  ASSERT_EQ(Bots(), 1);
  // The table is ordered by id and a new bot gets a higher one than those before it, so the last
  // entry is the newest bot.
  const int first = std::prev(CharacterManager::_characters().end())->first;
  GEMP::Emit(EventType::CharacterManager::RemoveCharacter, first);
  EXPECT_EQ(Bots(), 1);
  EXPECT_EQ(CharacterManager::Find(first), nullptr);

  const int second = std::prev(CharacterManager::_characters().end())->first;
  manager->ComplitingMove(second, {41, 1});
  EXPECT_EQ(Bots(), 0);
}

// After a win or a loss the field stands still: a bot that leaves it (fell behind the window on
// the lose screen) takes no new die onto a table.
TEST_F(CharacterManagerForGameTest, ABotLostOnceTheLevelIsOverIsNotReplaced) {
  Checkerboard(60, 40);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Move(PlayerId(), Position::Right);
  Settle();
  ASSERT_EQ(Bots(), 1);
  // Pause before the loss is the order in which the manager itself tells of a lost game.
  GEMP::Emit(EventType::Game::Pause);
  GEMP::Emit(EventType::Game::PlayerLose);
  GEMP::Emit(EventType::CharacterManager::RemoveCharacter, std::prev(CharacterManager::_characters().end())->first);
  EXPECT_EQ(Bots(), 0);
}

TEST_F(CharacterManagerForGameTest, ABotsControllerIsSetUpAndGoesWithItsBotEvenInItsFirstFrame) {
  // The template has to be registered before the bot is created, because the manager builds the
  // controller from it at that moment.
  scene.resources().AddTemplate("BotInput", engine::Template{"BotInput", [](engine::GameObject& root) {
                                  root.AddComponent<FakeController>();
                                }});
  Checkerboard(60, 50);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  GEMP::Emit(EventType::CharacterManager::CreateBot, true);
  ASSERT_EQ(Bots(), 1);
  const int bot = std::prev(CharacterManager::_characters().end())->first;
  auto* controller = managerObject->GetComponentInChildren<FakeController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->characterId, bot);
  EXPECT_TRUE(controller->enabledByManager);
  EXPECT_EQ(controller->start, CharacterManager::Find(bot)->CurrentCellId);
  // No frame has been stepped since the bot was created, so the controller must be found and
  // destroyed before it ever had a first update.
  manager->KillBot(bot);
  EXPECT_TRUE(controller->gameObject().IsDestroyed());
}

TEST_F(CharacterManagerForGameTest, ReachingTheFinishWinsAndRemovesTheBots) {
  Checkerboard(12, 2);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  // The finish is too near for the landings to bring bots, so one is placed by hand, on (1, 3),
  // off the player's way over (1, 1) to (2, 2).
  Place(6, {1, 3}, 1);
  emitted.clear();
  Move(PlayerId(), Position::Right);
  Settle();
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(Bots(), 0);
  EXPECT_EQ(Count("Game.Pause"), 1);
  EXPECT_EQ(Count("Game.PlayerWin"), 1);
  EXPECT_EQ(Count("Game.PlayerLose"), 0);
  // The win comes last, after the bots are gone, so whoever hears it finds the field already
  // cleared.
  EXPECT_EQ(emitted.back(), "Game.PlayerWin");
}

TEST_F(CharacterManagerForGameTest, TryAgainReplacesThePlayerWithAFreshDieOnTheStartLine) {
  Checkerboard(12, 10);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Character* old = CharacterManager::Player();
  // The old die is raised first, so that the 1 on the fresh die shows that nothing was carried
  // over.
  old->UpdateLevelText(5);
  Move(PlayerId(), Position::Right);
  Settle();
  GEMP::Emit(EventType::Game::TryAgain);
  Character* fresh = CharacterManager::Player();
  ASSERT_NE(fresh, old);
  // The old pointer may still be read here because the die is hidden and kept for reuse, not
  // destroyed.
  EXPECT_TRUE(old->DeathEffect->activeSelf());
  EXPECT_EQ(fresh->CurrentCellId.x, 0);
  EXPECT_FLOAT_EQ(fresh->FragPointsCount, 1);
  // These frames let the death effect run out; until then the old die still counts as active under
  // the manager.
  Frames(9);
  EXPECT_EQ(managerObject->GetComponentsInChildren<Character>().size(), 1u) << "the old die has left play";
  EXPECT_FALSE(old->gameObject().activeSelf()) << "it waits, hidden, to be dealt again";
}

// The only start cell for a replacement is the table fought over, which the winner holds by then.
TEST_F(CharacterManagerForGameTest, ABotBeatenByABotIsNotReplacedOnTheTableFoughtOver) {
  Field({"o..o.", "..o..", ".....", ".....", "....."});
  Place(PlayerId(), {0, 0}, 1);
  Character& mover = Place(7, {0, 3}, 1);
  Place(8, {1, 2}, 1);
  Move(7, Position::Left);
  Settle();
  ASSERT_EQ(CharacterManager::Find(8), nullptr);
  EXPECT_EQ(mover.CurrentCellId, (engine::Vector2Int{1, 2}));
  EXPECT_EQ(manager->OccupantOf({1, 2}), 7);
  EXPECT_EQ(LevelManager::GetCellById({1, 2})->CharacterId, 7);
  // Every other die is checked, not just id 8, because a replacement would come with an id of its
  // own.
  for (const auto& [id, die] : CharacterManager::_characters()) {
    if (id == 7) continue;
    EXPECT_NE(die->CurrentCellId, (engine::Vector2Int{1, 2})) << "die " << id << " stands there too";
  }
}

// Landing on the finish line (1, 2) on a slider or a spring: the die stays there, and nothing of
// its ride is left to move the next level's die.
TEST_F(CharacterManagerForGameTest, AWinOnASliderOrASpringStopsTheDie) {
  for (const char* table : {"..S..", "..2.."}) {
    SCOPED_TRACE(table);
    Field({".o...", table, "..S..", ".o.o.", "....."}, 1);
    GEMP::Emit(EventType::CharacterManager::CreatePlayer);
    Character& player = *CharacterManager::Player();
    emitted.clear();
    Move(PlayerId(), Position::Right);
    // The loop stops on the very frame of the win, so that the frames counted afterwards hold
    // everything that follows it.
    for (int frame = 0; frame < 30 && Count("Game.PlayerWin") == 0; ++frame) scene.Step(kFrame);
    ASSERT_EQ(Count("Game.PlayerWin"), 1);
    SetGameRunning(false);  // as the game manager hears the win's pause
    // Remembering the length, rather than clearing the list, marks where the win ended; any event
    // after it would come from a ride that went on.
    const std::size_t win = emitted.size();
    Frames(30);
    EXPECT_EQ(player.CurrentCellId, (engine::Vector2Int{1, 2}));
    EXPECT_FALSE(player.IsMovingNow);
    EXPECT_EQ(std::vector<std::string>(emitted.begin() + static_cast<std::ptrdiff_t>(win), emitted.end()),
              std::vector<std::string>{});

    GEMP::Emit(EventType::Game::TryAgain);
    SetGameRunning(true);
    GEMP::Emit(EventType::Game::Play);
    Frames(10);
    // The next cell is set as soon as a jump begins, so it gives away a leftover step even while
    // the die is still in the air.
    EXPECT_EQ(CharacterManager::Player()->NextCellId, (engine::Vector2Int{0, 1})) << "the new die has not moved";
  }
}

// The player lands on a slider while the game is paused: its next step waits at the pause gate.
TEST_F(CharacterManagerForGameTest, ASlideStepHeldBackByAPauseDoesNotMoveTheNextLevelsDie) {
  Field({".o...", "..S..", "..S..", ".o.o.", "....."});
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Move(PlayerId(), Position::Right);
  // The pause comes while the die is in the air: the jump itself still lands, but the slide from
  // (1, 2) to (2, 2) has to wait.
  GEMP::Emit(EventType::Game::Pause);
  Settle();
  ASSERT_EQ(CharacterManager::Player()->CurrentCellId, (engine::Vector2Int{1, 2}));
  GEMP::Emit(EventType::Game::TryAgain);
  // Play opens the gate. The new die has the player's id as the old one did, so a step that had
  // been kept by id would now move it.
  GEMP::Emit(EventType::Game::Play);
  Frames(10);
  EXPECT_EQ(CharacterManager::Player()->NextCellId, (engine::Vector2Int{0, 1})) << "the new die has not moved";
}

// The old die's jump ends after the try again; its landing is not the new die's.
TEST_F(CharacterManagerForGameTest, ATryAgainDuringAJumpLeavesTheNewDieOnItsStartTable) {
  Checkerboard(12, 10);
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Move(PlayerId(), Position::Right);
  Frames(1);
  ASSERT_TRUE(CharacterManager::Player()->IsMovingNow);
  GEMP::Emit(EventType::Game::TryAgain);
  // Cleared after the try again, so that the counts below cover only the frames in which the old
  // jump would have landed.
  emitted.clear();
  Frames(10);
  Character& fresh = *CharacterManager::Player();
  EXPECT_EQ(fresh.CurrentCellId, (engine::Vector2Int{0, 0}));
  EXPECT_EQ(Count("Achievement.AddJumpScore"), 0);
  EXPECT_EQ(Count("Level.OccupyCell"), 0);
  EXPECT_EQ(Count("Level.GenerateLine"), 0);
}

TEST_F(CharacterManagerForGameTest, ACoinIsTakenOnLandingAndPaysOneCrystalPending) {
  Field({"o.o.o", ".$.o.", "o.o.o"});
  GEMP::Emit(EventType::CharacterManager::CreatePlayer);
  Move(PlayerId(), Position::Right);
  Settle();
  EXPECT_EQ(Count("Player.ItemConsumed"), 1);
  EXPECT_EQ(ResourceManager::HasResourceByType(ResourceManager::ResourceType::MONEY, true), 1);
}

}  // namespace

namespace {

// Uses the real bot input under the manager, on a long field with the finish far away, so that
// bots keep being replaced. The last frame of the set-up lets the first controller start.
class BotReplacementTest : public CharacterManagerForGameTest {
 protected:
  void SetUp() override {
    CharacterManagerForGameTest::SetUp();
    scene.resources().AddTemplate("BotInput", engine::Template{"BotInput", [](engine::GameObject& root) {
                                    root.AddComponent<BotInput>();
                                  }});
    Checkerboard(80, 70);
    GEMP::Emit(EventType::CharacterManager::CreatePlayer);
    GEMP::Emit(EventType::CharacterManager::CreateBot, true);
    Frames(1);
  }

  int LastBot() const { return std::prev(CharacterManager::_characters().end())->first; }
  // Hidden controllers are not searched, so one that waits to be dealt again is not found by the
  // id it had; the result is then null.
  BotInput* ControllerOf(int bot) const {
    for (BotInput* input : managerObject->GetComponentsInChildren<BotInput>()) {
      if (input->ControlledCharacterId() == bot) return input;
    }
    return nullptr;
  }
  // The bot leaves as one that fell off the window does, and its replacement plays a moment.
  void ReplaceLastBot() {
    GEMP::Emit(EventType::CharacterManager::RemoveCharacter, LastBot());
    // Twelve frames outlast the death effect, so the die that left is free again by the next call.
    Frames(12);
  }
};

TEST_F(BotReplacementTest, AReplacedBotIsDealtTheDieAndControllerThatLeft) {
  const int first = LastBot();
  Character* die = CharacterManager::Find(first);
  BotInput* controller = ControllerOf(first);
  ASSERT_NE(controller, nullptr);
  ReplaceLastBot();  // the controller goes back at once, the die only after its death effect
  EXPECT_EQ(ControllerOf(LastBot()), controller);
  // The first die is still busy with its death effect when the replacement is needed, so a second
  // one is made. Only the bot after that, with id first + 2, can get the first die back.
  EXPECT_NE(CharacterManager::Find(LastBot()), die);
  ReplaceLastBot();
  const int bot = LastBot();
  EXPECT_EQ(bot, first + 2);
  EXPECT_EQ(CharacterManager::Find(bot), die);
  EXPECT_EQ(ControllerOf(bot), controller);
  EXPECT_EQ(Bots(), 1);
  // The three are the player and the two dice; the argument true counts the hidden ones as well.
  EXPECT_EQ(managerObject->GetComponentsInChildren<Character>(true).size(), 3u) << "two dice take turns";
  EXPECT_EQ(managerObject->GetComponentsInChildren<BotInput>(true).size(), 1u);

  // A controller dealt again hears nothing before its start, as a new one.
  BotInput* next = nullptr;
  // No frame follows the removal here, unlike in the helper, so the replacement's controller is
  // caught before its start.
  GEMP::Emit(EventType::CharacterManager::RemoveCharacter, bot);
  for (BotInput* input : managerObject->GetComponentsInChildren<BotInput>()) next = input->listening() ? next : input;
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->ControlledCharacterId(), bot + 1);
  EXPECT_FALSE(next->readyToJump());
  GEMP::Emit(EventType::Game::Pause);
  EXPECT_TRUE(next->isEnable()) << "a pause before its start is not its to hear";
  GEMP::Emit(EventType::Game::Play);
  Frames(1);
  EXPECT_TRUE(next->listening());
  EXPECT_TRUE(next->readyToJump());
  GEMP::Emit(EventType::Game::Pause);
  EXPECT_FALSE(next->isEnable());
}

// Bots are lost and replaced all through a level: once the idle dice and controllers are there,
// a replacement and the frames after it cost the heap nothing.
TEST_F(BotReplacementTest, ReplacingBotsTakesNothingFromTheHeapOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitized builds give routines fresh frames";
#endif
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
  GEMP::SetEmitObserver(nullptr);  // the fixture's record of events would count
  // A bot's tier is drawn at random, and a tier the warm-up never drew makes its die model once.
  engine::Random::Seed(11);
  // The warm-up creates the second die and whatever else is made once; only the six rounds after
  // it are measured.
  for (int i = 0; i < 4; ++i) ReplaceLastBot();
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 6; ++i) ReplaceLastBot();
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_EQ(Bots(), 1);
  // The checks above do not abort the test when they fail, so the seed is taken back either way
  // and later tests draw at random again.
  engine::Random::Unseed();
}

}  // namespace
