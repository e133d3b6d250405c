/*
 * Checks how the game's level manager keeps a sliding window of table lines, with its water,
 * scenery and fog, in step with a generated store, and when it advances the level counter. Each
 * test makes a manager, mostly through Loaded(), then drives it with bus events or
 * MoveLineForward() and reads the result straight after. The store and its index counters are
 * static, and the player data is shared too, so a test that loops over cases has to reset that
 * state and remove its manager before the next round.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/OccupyCell_Message.h"
#include "engine/core/Random.h"
#include "game/GameManager.h"
#include "level/LevelGenerator.h"
#include "game/level/LevelSceneFixture.h"

namespace {

class LevelManagerForGameTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // The seed is set before a test can emit Load, so the level built by Loaded() comes out the
    // same on each run.
    engine::Random::Seed(7);
  }
  void TearDown() override {
    engine::Random::Unseed();
    LevelSceneTest::TearDown();
  }

  // The manager has to exist before Load is emitted, because the event is what makes it build and
  // show the level.
  LevelManagerForGame& Loaded() {
    LevelManagerForGame& manager = CreateConfiguredManager();
    GEMP::Emit(EventType::Game::Load);
    return manager;
  }

  static int PlayerId() { return DataManager::BaseData().DefaultPlayerId; }

  static void Occupy(engine::Vector2Int cell, int characterId) {
    GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message(cell, characterId));
  }

  // Every shown slot holds a view of its cell's kind at the cell's place, and only those.
  static std::string prefixOf() { return DataManager::PlayerData().CurrentLocation.PrefabNamePrefix; }

  // Goes from the shown lines to the store, so a stored line that is not shown passes unnoticed;
  // comparing ActiveTables() with StoredTables() closes that gap. Kinds are read from
  // TableTypeForPool, which stays put when play changes TableType. A failed ASSERT leaves this
  // helper only, not the test that called it.
  static void ExpectViewsMatchStore(const LevelManager& manager) {
    for (const auto& [key, slots] : manager.instancedObjects()) {
      const auto line = LevelManager::Level().find(key);
      ASSERT_NE(line, LevelManager::Level().end()) << "shown line " << key << " is not stored";
      for (std::size_t j = 0; j < slots.size(); ++j) {
        const LevelCell& cell = *line->second[j];
        if (cell.TableTypeForPool == TableType::Empty) {
          EXPECT_EQ(slots[j], nullptr) << "water at " << key << "," << j << " shows a table";
          continue;
        }
        ASSERT_NE(slots[j], nullptr) << "no view at " << key << "," << j;
        EXPECT_TRUE(slots[j]->gameObject().activeSelf());
        EXPECT_EQ(slots[j]->gameObject().name(), prefixOf() + TableName(cell.TableTypeForPool));
        EXPECT_EQ(slots[j]->transform().localPosition, cell.WorldCoordinate);
      }
    }
  }

  static std::size_t ActiveTables(const LevelManager& manager) {
    std::size_t active = 0;
    for (std::size_t i = 0; i < manager.gameObject().childCount(); ++i) {
      const engine::GameObject* child = manager.gameObject().child(i);
      if (child->activeSelf() && child->GetComponent<LevelCellView>()) ++active;
    }
    return active;
  }

  static std::size_t StoredTables() {
    std::size_t tables = 0;
    for (const auto& [key, line] : LevelManager::Level()) {
      for (const auto& cell : line) tables += cell->TableTypeForPool != TableType::Empty;
    }
    return tables;
  }
};

TEST_F(LevelManagerForGameTest, LoadBuildsTheLevelAndShowsEveryTable) {
  LevelManagerForGame& manager = Loaded();
  EXPECT_EQ(LevelManager::Level().size(), 24u);
  EXPECT_EQ(LevelManager::FinishLine(), 40);
  EXPECT_EQ(LevelManager::ElementsInLine(), 9);
  // The two pairs of bounds count differently: 24 stored lines run from 0 to 23 inclusive, while
  // the upper bound of the shown objects is 24, one past the last line.
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 0);
  EXPECT_EQ(LevelManager::MaxIndexInLevel(), 23);
  EXPECT_EQ(LevelManager::_minIndexInInstancedObjects(), 0);
  EXPECT_EQ(LevelManager::_maxIndexInInstancedObjects(), 24);
  ExpectViewsMatchStore(manager);
  EXPECT_EQ(ActiveTables(manager), StoredTables());
  ASSERT_NE(manager.finishLevel(), nullptr);
  EXPECT_EQ(manager.finishLevel()->transform().position(), manager.FinishLevelPosition());
}

TEST_F(LevelManagerForGameTest, FinishStandsHalfALineBeyondTheLineBeforeTheFinish) {
  LevelManagerForGame& manager = CreateConfiguredManager();
  // No Load is emitted; spacing and store values are set by hand. Column 4 at 2.25 gives x = 9,
  // and z is 59 * 9 + 4 = 535, where a halving in floats would give 535.5.
  LevelGenerator::SetSpacing(2.25f, 9);
  LevelManager::FinishLine() = 60;
  LevelManager::ElementsInLine() = 9;
  // Cell (59, 4) plus (0, 0, 9 / 2), the halving in integers.
  EXPECT_EQ(manager.FinishLevelPosition(), (engine::Vector3{2.25f * 4, 0, 59 * 9 + 4}));
}

TEST_F(LevelManagerForGameTest, ASecondLoadRebuildsTheStoreButShowsNothingNew) {
  LevelManagerForGame& manager = Loaded();
  const std::size_t children = manager.gameObject().childCount();
  // This copy of the shared pointer keeps the old cell alive, so the rebuilt cell cannot be given
  // the same address and pass for the old one.
  const auto firstCell = LevelManager::Level().at(5).at(0);
  GEMP::Emit(EventType::Game::Load);
  Frames(1);  // the old finish object goes at the end of the frame
  EXPECT_NE(LevelManager::Level().at(5).at(0), firstCell);
  EXPECT_EQ(manager.gameObject().childCount(), children);
}

TEST_F(LevelManagerForGameTest, OnlyThePlayerMovingPastItsLineSlidesTheWindow) {
  struct Case {
    int line;
    int characterId;
    int expectedMin;
  };
  for (const Case c : {Case{3, PlayerId(), 0}, Case{5, PlayerId(), 2}, Case{15, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " character " << c.characterId);
    ResetStore();
    LevelManagerForGame& manager = Loaded();
    const int index = LevelManager::Level().at(c.line).at(0)->TableTypeForPool == TableType::Empty ? 1 : 0;
    Occupy({c.line, index}, c.characterId);
    EXPECT_EQ(LevelManager::MinIndexInLevel(), c.expectedMin);
    EXPECT_EQ(LevelManager::MaxIndexInLevel(), 23 + c.expectedMin);
    EXPECT_EQ(LevelManager::_maxIndexInInstancedObjects(), 24 + c.expectedMin);
    ExpectViewsMatchStore(manager);
    // Destruction finishes at the end of a frame, so a step of zero seconds completes it before
    // the next case builds its manager. The pointer is cleared so that TearDown() does not destroy
    // the object a second time.
    scene.Destroy(managerObject);
    managerObject = nullptr;
    scene.Step(0);
  }
}

TEST_F(LevelManagerForGameTest, AnOccupyOutsideTheStoreSlidesNothing) {
  Loaded();
  Occupy({25, 0}, PlayerId());
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 0);
}

// Finish 40 and five lines after it: generation stops at line 45 (22 slides); the counters, water, scenery
// and fog go on.
TEST_F(LevelManagerForGameTest, SlidingStopsGeneratingPastTheFinishButKeepsCounting) {
  LevelManagerForGame& manager = Loaded();
  const std::size_t children = manager.gameObject().childCount();
  engine::GameObject* rearWater = manager.waterObjects().front();
  const engine::Vector3 rearWaterStart = rearWater->transform().localPosition;
  engine::GameObject* rearScenery = manager.backgroundObjects().front();
  const engine::Vector3 rearSceneryStart = rearScenery->transform().localPosition;
  const engine::Vector3 fogStart = manager.fogBackgroundObject()->transform().localPosition;

  // A water tile covers 24 lines of 9, or 216. On slide 24 the rear one of two tiles therefore
  // leaps 2 * 216 = 432, and the rear scenery pair of three leaps 3 * 216 = 648; slide 23 is
  // checked to catch a leap one line early.
  for (int slide = 1; slide <= 48; ++slide) {
    manager.MoveLineForward();
    if (slide == 23) {
      EXPECT_EQ(rearWater->transform().localPosition, rearWaterStart);
    }
    if (slide == 24) {
      EXPECT_EQ(rearWater->transform().localPosition, rearWaterStart + (engine::Vector3{0, 0, 432}));
      EXPECT_EQ(manager.waterObjects().back(), rearWater);
      EXPECT_EQ(rearScenery->transform().localPosition, rearSceneryStart + (engine::Vector3{0, 0, 648}));
    }
    // The last slide that adds a line: the maximum starts at 23, and 23 + 22 = 45. The view check
    // belongs here, while the window and the store still cover the same lines.
    if (slide == 22) {
      EXPECT_EQ(LevelManager::Level().rbegin()->first, 45);
      ExpectViewsMatchStore(manager);
    }
  }
  EXPECT_EQ(LevelManager::Level().rbegin()->first, 45);
  // Old lines leave the store only as long as new ones come in, so it still holds 24 lines, 22 to
  // 45, while the counters have moved on to 48 and 71.
  EXPECT_EQ(LevelManager::Level().begin()->first, 22);
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 48);
  EXPECT_EQ(LevelManager::MaxIndexInLevel(), 71);
  // The tiles take turns: the one that leapt at 24 is the rear one again after the other leapt at 48.
  EXPECT_EQ(rearWater->transform().localPosition, rearWaterStart + (engine::Vector3{0, 0, 432}));
  EXPECT_EQ(manager.waterObjects().front(), rearWater);
  EXPECT_EQ(manager.waterObjects().back()->transform().localPosition.z, 216 + 432);
  EXPECT_EQ(manager.fogBackgroundObject()->transform().localPosition, fogStart + (engine::Vector3{0, 0, 48 * 9}));
  // Views are pooled and reused while sliding, so the manager holds few more than one window.
  EXPECT_LT(manager.gameObject().childCount(), children + 40);
}

TEST_F(LevelManagerForGameTest, TryAgainReturnsEveryViewAndResetsTheEnvironment) {
  LevelManagerForGame& manager = Loaded();
  // One slide more than the 24 after which the water tiles change places, so the tile now in front
  // is the one that began at 216. The restart lays tiles out by queue position, which puts that
  // tile at 0 and the other at 216.
  for (int slide = 0; slide < 25; ++slide) manager.MoveLineForward();
  engine::GameObject* water = manager.waterObjects().front();
  GEMP::Emit(EventType::Game::TryAgain);
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 0);
  EXPECT_EQ(LevelManager::_maxIndexInInstancedObjects(), 24);
  ExpectViewsMatchStore(manager);
  EXPECT_EQ(ActiveTables(manager), StoredTables());
  EXPECT_EQ(manager.waterObjects().front(), water) << "queue order is kept";
  EXPECT_EQ(manager.waterObjects()[0]->transform().localPosition, (engine::Vector3{0, 0.25f, 0}));
  EXPECT_EQ(manager.waterObjects()[1]->transform().localPosition, (engine::Vector3{0, 0.25f, 216}));
  const float offset = static_cast<float>(DataManager::BaseData().BackgroundObjectsOffset);
  // Scenery stands in pairs, so entries 4 and 5 are the third pair, at 2 * 216 = 432.
  EXPECT_EQ(manager.backgroundObjects()[4]->transform().localPosition, (engine::Vector3{9 - offset, 0, 432}));
  EXPECT_EQ(manager.backgroundObjects()[5]->transform().localPosition, (engine::Vector3{39 + offset, 0, 432}));
  EXPECT_EQ(manager.fogBackgroundObject()->transform().localPosition, (engine::Vector3{0, 0.25f, 0}));
}

TEST_F(LevelManagerForGameTest, TheLevelCounterAdvancesOnAWinAndOnALostBonusLevel) {
  struct Case {
    const char* name;
    bool bonus;
    bool win;
    int expectedCounter;
  };
  for (const Case c : {Case{"standard lost", false, false, 0}, Case{"bonus lost", true, false, 1},
                       Case{"standard won", false, true, 1}, Case{"bonus won", true, true, 1}}) {
    SCOPED_TRACE(c.name);
    ResetStore();
    PlayerPrefsDataObject& player = DataManager::PlayerData();
    // With a period of 2 the level after counter 1 is a bonus level.
    player.CurrentLocation.StandartLevelCount = 2;
    player.LocationProgress.at(player.CurrentLocationIndex).LevelSetCounter = c.bonus ? 1 : 0;
    ASSERT_EQ(player.CurrentLevelType(), c.bonus ? LevelType::Bonus : LevelType::Standart);
    Loaded();
    GEMP::Emit(c.win ? EventType::Game::PlayerWin : EventType::Game::PlayerLose);
    // A lost bonus level is counted at the restart, not at the loss, so the losing cases need this
    // second event.
    if (!c.win) GEMP::Emit(EventType::Game::TryAgain);
    // Bonus cases start from 1, so the start value is taken off: a lost bonus level ends at 2, and
    // 2 - 1 = 1.
    EXPECT_EQ(player.LocationProgress.at(player.CurrentLocationIndex).LevelSetCounter - (c.bonus ? 1 : 0),
              c.expectedCounter);
    scene.Destroy(managerObject);
    managerObject = nullptr;
    scene.Step(0);
  }
}

// A restart counts a bonus level as lost only when one was played and lost, and counts it in the
// location it was lost in, whatever location the restart goes to.
TEST_F(LevelManagerForGameTest, OnlyABonusLevelPlayedAndLostIsCountedAtTheRestart) {
  enum class Step { Lose, Continue, Win, Restart, ChooseOther };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int firstCounter;   // the first location's counter afterwards, from 1 (a bonus level waits)
    int secondCounter;  // the second location's, from 1 (a bonus level waits there too)
  };
  // A restart after a loss uses the loss up: in the second case the first location goes from 1 to
  // 2 at Restart and stays there when the other is chosen. Continue withdraws the loss, so in the
  // fourth case the win alone adds one and the later Restart does not make it 3.
  const Case cases[] = {
      {"the other location chosen before any play", {Step::ChooseOther}, 1, 1},
      {"lost, restarted, then the other location chosen", {Step::Lose, Step::Restart, Step::ChooseOther}, 2, 1},
      {"lost, and the restart goes to the other location", {Step::Lose, Step::ChooseOther}, 2, 1},
      {"lost, continued and won", {Step::Lose, Step::Continue, Step::Win, Step::Restart}, 2, 1},
      {"lost, continued and lost again", {Step::Lose, Step::Continue, Step::Lose, Step::Restart}, 2, 1},
  };
  const BaseDataObject& config = DataManager::BaseData();
  ASSERT_GE(config.Locations.size(), 2u);
  AddLocationTemplates(config.Locations[1].PrefabNamePrefix);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStore();
    PlayerPrefsDataObject& player = DataManager::PlayerData();
    // Earlier cases have changed the shared player data, which ResetStore() does not touch, so
    // location and counters are put back by hand.
    player.CurrentLocationIndex = 0;
    player.CurrentLocation = config.Locations[0];
    for (int location : {0, 1}) {
      // With a period of 2 the level after counter 1 is a bonus level.
      player.LocationProgress.at(location).LevelSetCounter = 1;
    }
    // Set after CurrentLocation is assigned, because the assignment overwrites it; ChooseOther
    // repeats it for the same reason.
    player.CurrentLocation.StandartLevelCount = 2;
    Loaded();
    for (const Step step : c.steps) {
      switch (step) {
        case Step::Lose: GEMP::Emit(EventType::Game::PlayerLose); break;
        case Step::Continue: GEMP::Emit(EventType::Game::Continue); break;
        case Step::Win: GEMP::Emit(EventType::Game::PlayerWin); break;
        case Step::Restart: GEMP::Emit(EventType::Game::TryAgain); break;
        case Step::ChooseOther:
          // As the achievement manager switches it before the level manager hears of it.
          player.CurrentLocationIndex = 1;
          player.CurrentLocation = config.Locations[1];
          player.CurrentLocation.StandartLevelCount = 2;
          GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(1, true));
          break;
      }
    }
    EXPECT_EQ(player.LocationProgress.at(0).LevelSetCounter, c.firstCounter);
    EXPECT_EQ(player.LocationProgress.at(1).LevelSetCounter, c.secondCounter);
    scene.Destroy(managerObject);
    managerObject = nullptr;
    scene.Step(0);
  }
}

TEST_F(LevelManagerForGameTest, TheLevelCounterStopsAtTheLimit) {
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  // A reference into the player data, so the last line sees the manager's change. Adding one to
  // the largest int would be signed overflow, which is undefined in C++, so the count has to stay
  // there.
  int& counter = player.LocationProgress.at(player.CurrentLocationIndex).LevelSetCounter;
  counter = std::numeric_limits<int>::max();
  Loaded();
  GEMP::Emit(EventType::Game::PlayerWin);
  EXPECT_EQ(counter, std::numeric_limits<int>::max());
}

TEST_F(LevelManagerForGameTest, ALocationChangeRebuildsOnlyWhenAskedToUpdateNow) {
  LevelManagerForGame& manager = Loaded();
  engine::GameObject* water = manager.waterObjects().front();
  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(1, false));
  EXPECT_EQ(manager.waterObjects().front(), water);
  EXPECT_EQ(Count("Game.TryAgain"), 0);

  const BaseDataObject& config = DataManager::BaseData();
  ASSERT_GE(config.Locations.size(), 2u);
  // The location and its templates have to be in place before the event, since the rebuild uses
  // them at once.
  DataManager::PlayerData().CurrentLocation = config.Locations[1];
  AddLocationTemplates(config.Locations[1].PrefabNamePrefix);
  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(1, true));
  // No frame has run since the event, so the old object can still be asked whether it is
  // destroyed.
  EXPECT_TRUE(water->IsDestroyed());
  EXPECT_EQ(Count("Game.TryAgain"), 1);
  EXPECT_EQ(scene.renderSettings().fogColor, config.Locations[1].FogColor);
  ExpectViewsMatchStore(manager);
  EXPECT_EQ(manager.waterObjects().size(), 2u);
  EXPECT_EQ(manager.backgroundObjects().size(), 6u);
}

TEST_F(LevelManagerForGameTest, AnUnknownTemplateIsReportedAndShowsNothing) {
  // CreateManager() leaves PrefabData empty, so no kind has a template: the lookup returns null
  // and the report lands in lines.
  LevelManagerForGame& manager = CreateManager();  // no table kinds set
  EXPECT_EQ(manager.GetGameObjectOfType(TableType::Simple), nullptr);
  EXPECT_FALSE(lines.empty());
}

}  // namespace
