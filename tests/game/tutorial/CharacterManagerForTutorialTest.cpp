/*
 * Exercises CharacterManagerForTutorial next to a LevelManagerForTutorial, both driven by GEMP
 * events in a scene stepped by frames. StartStage makes a stage current, announces it and clears
 * the record of events; Land then reports a landing directly, while a few tests send an input
 * event and let the whole jump play. Results are read from the emitted event names, the shared
 * character table and the level cells. A lost player returns with Tutorial.TutorialFail after a
 * delay that the tests bracket between 13 and 16 frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/messages/BotJumpInfo.h"
#include "game/tutorial/TutorialSceneFixture.h"
#include "input/InputManager.h"
#include "tutorial/CharacterManagerForTutorial.h"
#include "tutorial/LevelManagerForTutorial.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kLastLine = 9;

// One stage of ten lines: the player starts at (0, 4), a coin waits at (1, 5), check points sit on
// lines 2 and 4, and two bots wait for the player to reach line 4.
class CharacterManagerForTutorialTest : public TutorialSceneTest {
 protected:
  // Each string is a line and each character a position in it: a dot is a hole, o a table and $ a
  // table with a coin. Tables shift by one position from line to line, so a jump to the right from
  // (0, 4) ends on (1, 5).
  static std::vector<std::string> Rows() {
    return {"..o.o.o..", "...o.$...", "..o.o.o..", "...o.o...", "..o.o.o..",
            "...o.o...", "..o.o.o..", "...o.o...", "..o.o.o..", "ooooooooo"};
  }

  static TutorialStageData Configured() {
    // The level 3 bot starts on (2, 2) with one jump left, to (3, 3); the level 6 bot has just its
    // own cell, (6, 6). The closing 4 of each is the line the player must reach to wake it.
    return Stage(0, Rows(), {0, 4}, {2, 4},
                 {ScriptedBot{3, {{2, 2}, {3, 3}}, 0.5f, 4}, ScriptedBot{6, {{6, 6}}, 1.0f, 4}});
  }

  std::vector<TutorialStageData> ConfiguredStages() const override { return {Configured()}; }

  void SetUp() override {
    TutorialSceneTest::SetUp();
    scene.resources().AddTemplate("LevelManagerForTutorial", engine::Template{"LevelManagerForTutorial", [](engine::GameObject& root) {
                                    auto& level = root.AddComponent<LevelManagerForTutorial>();
                                    // Gives the level manager a prefab for each table kind, named
                                    // after the kind.
                                    for (TableType kind : kTableKinds) level.PrefabData.push_back({kind, TableName(kind)});
                                  }});
    // A test that destroys the managers must clear extraObjects and null managerObject, so neither
    // keeps a pointer to a destroyed object.
    extraObjects.push_back(scene.Instantiate("LevelManagerForTutorial"));
    managerObject = &scene.CreateObject("CharacterManagerForTutorial");
    manager = &managerObject->AddComponent<CharacterManagerForTutorial>();
    Frames(1);
    SetGameRunning(true);
  }

  // The stage as the tutorial manager makes it current; the layout is always the configured one.
  void StartStage(const TutorialStageData& stage, int checkPointsReached = 0) {
    // The stage has to be current before the event goes out, because the start event carries no
    // stage data itself.
    MakeCurrent(stage, 0, checkPointsReached);
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
    Frames(1);
    // Counts in a test then cover just what happens after the start.
    emitted.clear();
  }

  // A landing as the jump's end would report it.
  void Land(int id, engine::Vector2Int cell) {
    Character* die = CharacterManager::Find(id);
    // A failed ASSERT leaves this helper but not the calling test, which runs on.
    ASSERT_NE(die, nullptr);
    // No jump has taken place, so the target cell is set by hand before the landing is reported.
    die->NextCellId = cell;
    manager->ComplitingMove(id, cell);
  }

  std::vector<BotInputForTutorial*> Controllers() const {
    std::vector<BotInputForTutorial*> found;
    for (auto* controller : managerObject->GetComponentsInChildren<BotInputForTutorial>(true)) {
      // Objects already marked as destroyed can still hang below the manager, so they are left
      // out.
      if (!controller->gameObject().IsDestroyed()) found.push_back(controller);
    }
    // Sorting by character id makes index 0 bot 1 and index 1 bot 2, whatever the order in the
    // scene.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->characterId() < b->characterId(); });
    return found;
  }

  // Keeps the order and the repeats of the recorded events, so a test can check a sequence while
  // ignoring events it does not name.
  std::vector<std::string> Only(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> kept;
    for (const std::string& e : emitted) {
      if (std::find(names.begin(), names.end(), e) != names.end()) kept.push_back(e);
    }
    return kept;
  }

  static int PlayerId() { return DataManager::BaseData().DefaultPlayerId; }
  // Dereferences without a check, so a stage must have been started and the player must be in the
  // shared table.
  static Character& Player() { return *CharacterManager::Player(); }

  // Belongs to managerObject and must not be used once that object has been destroyed.
  CharacterManagerForTutorial* manager = nullptr;
};

}  // namespace

TEST_F(CharacterManagerForTutorialTest, AStageStartPlacesThePlayerAndEachScriptedBotOnItsFirstCell) {
  TutorialStageData stage = Configured();
  stage.Bots.push_back({2, {{40, 4}}, {1.0f}, 4});  // outside the layout
  StartStage(stage);
  emitted.clear();
  GEMP::Emit(EventType::Tutorial::StartTutorialStage);  // a second start replaces every die
  EXPECT_EQ(Count("Level.OccupyCell"), 3);
  // Three and not six: the second start replaced the dice of the first.
  EXPECT_EQ(CharacterManager::_characters().size(), 3u);
  EXPECT_EQ(Player().CurrentCellId, (engine::Vector2Int{0, 4}));
  EXPECT_FLOAT_EQ(Player().FragPointsCount, 1);
  struct Expected {
    int id;
    engine::Vector2Int cell;
    float level;
  };
  for (const Expected& bot : {Expected{1, {2, 2}, 3}, Expected{2, {6, 6}, 6}}) {
    const Character* die = CharacterManager::Find(bot.id);
    ASSERT_NE(die, nullptr) << "bot " << bot.id;
    EXPECT_EQ(die->CurrentCellId, bot.cell);
    EXPECT_FLOAT_EQ(die->FragPointsCount, bot.level);
    EXPECT_EQ(manager->OccupantOf(bot.cell), bot.id);
    EXPECT_EQ(LevelManager::GetCellById(bot.cell)->CharacterId, bot.id) << "the bot's table is taken, not free";
  }
  // Lets a frame pass before the controllers are looked up, as the restart has replaced the first
  // set.
  Frames(1);
  const std::vector<BotInputForTutorial*> controllers = Controllers();
  ASSERT_EQ(controllers.size(), 2u);
  EXPECT_EQ(controllers[0]->characterId(), 1);
  EXPECT_EQ(controllers[0]->currentPosition(), (engine::Vector2Int{2, 2}));
  // The path holds the jumps still to make, so the start cell (2, 2) is no longer in it.
  EXPECT_THAT(controllers[0]->path(), ElementsAre(engine::Vector2Int{3, 3}));
  EXPECT_FALSE(controllers[0]->readyToJump());
  EXPECT_EQ(controllers[1]->characterId(), 2);
  // The stage was started twice and the bot outside the layout logs one error each time.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Line& l) {
              return l.level == Level::Error && l.text.find("cell for instance not found") != std::string::npos;
            }),
            2);
}

// A check point counts only in its turn, and a line that holds one is never the finish.
TEST_F(CharacterManagerForTutorialTest, CheckPointsAreReportedInListOrderAndTheLastLineEndsTheStageAfterThem) {
  TutorialStageData stage = Configured();
  stage.CheckPoint.push_back(stage.CheckPoint.back());
  stage.CheckPoint.back().StartingLine = kLastLine;
  StartStage(stage);
  Land(PlayerId(), {4, 4});
  EXPECT_THAT(Only({"Tutorial.NewCheckPointReached"}), IsEmpty()) << "the second check point came first";
  Land(PlayerId(), {2, 4});
  Land(PlayerId(), {4, 4});
  EXPECT_EQ(manager->currentCheckPoint(), 2);
  // This landing counts as the third check point, so no win is announced yet although it is the
  // last line.
  Land(PlayerId(), {kLastLine, 4});
  EXPECT_THAT(Only({"Tutorial.NewCheckPointReached", "Tutorial.TutorialWinView"}),
              ElementsAre("Tutorial.NewCheckPointReached", "Tutorial.NewCheckPointReached",
                          "Tutorial.NewCheckPointReached"));
  emitted.clear();
  Land(PlayerId(), {kLastLine, 3});
  EXPECT_THAT(Only({"Tutorial.NewCheckPointReached", "Tutorial.TutorialWinView", "InputManager.InputBlock"}),
              ElementsAre("InputManager.InputBlock", "InputManager.InputBlock", "Tutorial.TutorialWinView"));
  // Thirty frames are nearly twice the 16 after which a lost player would be back.
  Frames(30);
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 0) << "the finish has no revive";
}

TEST_F(CharacterManagerForTutorialTest, OnlyThePlayerReachingTheirLineWakesTheBots) {
  StartStage(Configured());
  Frames(1);
  Land(1, {3, 3});
  // Land makes no jump, so the event that frees the start cell is sent by hand.
  GEMP::Emit(EventType::Level::DeOccupyCell, engine::Vector2Int{2, 2});
  Land(1, {4, 2});
  std::vector<BotInputForTutorial*> controllers = Controllers();
  ASSERT_EQ(controllers.size(), 2u);
  EXPECT_FALSE(controllers[1]->readyToJump()) << "a bot on line 4 wakes nobody";
  Land(PlayerId(), {4, 4});
  EXPECT_TRUE(controllers[0]->readyToJump());
  EXPECT_TRUE(controllers[1]->readyToJump());
}

TEST_F(CharacterManagerForTutorialTest, ALostPlayerComesBackHalfASecondLaterAtTheLastCheckPointReached) {
  struct Case {
    int reached;
    int line;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 4}}) {
    SCOPED_TRACE(testing::Message() << c.reached << " check points reached");
    // Each case starts the stage afresh, which also empties the event record, so the counts below
    // begin at zero.
    StartStage(Configured(), c.reached);
    Land(PlayerId(), {1, 4});  // water
    // After 13 frames the revive is still due, and three more bring it; together the two checks
    // bound the delay from both sides.
    Frames(13);
    EXPECT_EQ(Count("Tutorial.TutorialFail"), 0);
    Frames(3);
    EXPECT_EQ(Count("Tutorial.TutorialFail"), 1);
    EXPECT_EQ(Player().CurrentCellId.x, c.line);
    EXPECT_TRUE(LevelManager::GetCellById(Player().CurrentCellId)->IsCellSafe());
    EXPECT_EQ(emitted.back(), "InputManager.InputBlock") << "the revived player may jump again";
  }
}

// The taps of a die that died where it stood reach nothing until it is back.
TEST_F(CharacterManagerForTutorialTest, ADieThatDiesStandingTakesNoTapsUntilItsRevive) {
  auto& input = scene.CreateObject("InputManager").AddComponent<InputManager>();
  extraObjects.push_back(&input.gameObject());
  // Lets the new InputManager run a frame before events are sent to it.
  Frames(1);
  StartStage(Configured());
  GEMP::Emit(EventType::InputManager::InputBlock, false);
  GEMP::Emit(EventType::Input::Right, PlayerId());
  // Long enough for the jump to (1, 5) to finish, so the die is standing when its table goes.
  Frames(20);
  ASSERT_EQ(Player().CurrentCellId, (engine::Vector2Int{1, 5}));
  ASSERT_FALSE(input.isInputBlocked());

  // The shared pointer keeps the cell alive while its raw address travels with the event.
  const std::shared_ptr<LevelCell> table = LevelManager::GetCellById(Player().CurrentCellId);
  // The type is changed before the event, so handlers that look at the cell find it already empty.
  table->TableType = TableType::Empty;  // collapsed under it
  GEMP::Emit(EventType::CharacterManager::TableDestroyed, table.get());
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 0);
  EXPECT_TRUE(input.isInputBlocked()) << "dead, before the revive";
  Frames(13);
  EXPECT_TRUE(input.isInputBlocked()) << "dead, before the revive";
  Frames(3);
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 1);
  EXPECT_FALSE(input.isInputBlocked()) << "revived";
}

TEST_F(CharacterManagerForTutorialTest, ClearingTheBoardRemovesBothBotsAndTheNextStageCallsOffTheRevive) {
  StartStage(Configured());
  Frames(1);
  GEMP::Emit(EventType::Tutorial::TutorialComplete);
  // The two removals are the two bots, so the player sends none.
  EXPECT_EQ(Count("Character.Remove"), 2);
  EXPECT_EQ(CharacterManager::Find(1), nullptr);
  EXPECT_EQ(CharacterManager::Find(2), nullptr);
  Frames(1);
  EXPECT_THAT(Controllers(), IsEmpty());
  GEMP::Emit(EventType::Tutorial::StartTutorialStage);
  // Runs well past the revive delay, so a revive still pending from before the new stage would
  // show as a fail.
  Frames(30);
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 0);
  EXPECT_EQ(Player().CurrentCellId, (engine::Vector2Int{0, 4}));
}

TEST_F(CharacterManagerForTutorialTest, TheEndOfTheTutorialEmptiesTheTableAndBlocksTheInput) {
  StartStage(Configured());
  GEMP::Emit(EventType::Tutorial::TutorialComplete);
  // The current stage is emptied before the closing event, the same state TutorialManager leaves
  // after its last stage.
  TutorialManager::CurrentTutorialStageData().reset();
  GEMP::Emit(EventType::Tutorial::AllTutorialStageCompleted);
  EXPECT_TRUE(CharacterManager::_characters().empty());
  EXPECT_EQ(emitted.back(), "InputManager.InputBlock");
  // The player is gone from the table too, yet its removal must not bring a revive.
  Frames(30);
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 0);
  GEMP::Emit(EventType::Destroy::Global);
  Frames(1);
  EXPECT_EQ(scene.FindObject("CharacterManagerForTutorial"), nullptr);
  managerObject = nullptr;
  extraObjects.clear();  // the level manager went with it
  for (const Line& line : lines) EXPECT_EQ(line.text.find("double"), std::string::npos) << line.text;
}

TEST_F(CharacterManagerForTutorialTest, AJumpOntoACoinTakesItIntoThePendingCrystals) {
  StartStage(Configured());
  GEMP::Emit(EventType::Input::Right, PlayerId());
  Frames(20);
  EXPECT_EQ(Player().CurrentCellId, (engine::Vector2Int{1, 5}));
  EXPECT_EQ(Count("Player.ItemConsumed"), 1);
  EXPECT_EQ(ResourceManager::HasResourceByType(ResourceManager::ResourceType::MONEY, true), 1);
  // Once taken, the coin's cell is a plain table, so another landing there finds no coin.
  EXPECT_EQ(LevelManager::GetCellById({1, 5})->TableType, TableType::Simple);
}

TEST_F(CharacterManagerForTutorialTest, APlayerBeatenForTheCheckPointsTableReachesNoCheckPoint) {
  TutorialStageData stage = Configured();
  stage.CheckPoint = {stage.CheckPoint.front()};
  stage.CheckPoint.front().StartingLine = 6;  // where the big bot stands
  StartStage(stage);
  Land(PlayerId(), {6, 6});
  EXPECT_EQ(Count("Tutorial.NewCheckPointReached"), 0);
  EXPECT_EQ(manager->currentCheckPoint(), 0);
  Frames(16);
  EXPECT_EQ(Count("Tutorial.TutorialFail"), 1) << "it was lost and comes back";
}

TEST_F(CharacterManagerForTutorialTest, AGlobalDestroyTakesTheManagersDiceOutOfTheSharedTable) {
  StartStage(Configured());
  GEMP::Emit(EventType::Destroy::Global);
  // Checked before a frame has run: the table is static and outlives the manager, so the dice must
  // leave it during the event itself.
  EXPECT_TRUE(CharacterManager::_characters().empty());
  // The object itself is looked for a frame later than its dice.
  Frames(1);
  EXPECT_EQ(scene.FindObject("CharacterManagerForTutorial"), nullptr);
  managerObject = nullptr;
  extraObjects.clear();  // the level manager went with it
}
