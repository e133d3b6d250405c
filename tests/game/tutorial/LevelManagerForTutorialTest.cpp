/*
 * Checks how LevelManagerForTutorial builds a stage, shows it, restores it after a failed attempt
 * and reuses its views for the next one. StartStage, Take and Collapse drive it through events
 * alone, with no character on the board. Cells are read through LevelManager's static functions
 * and views through instancedObjects, and several tests compare the two, since a cell and its view
 * have to agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/tutorial/TutorialSceneFixture.h"
#include "level/LevelCellView.h"
#include "tutorial/LevelManagerForTutorial.h"

namespace {

class LevelManagerForTutorialTest : public TutorialSceneTest {
 protected:
  std::vector<TutorialStageData> ConfiguredStages() const override {
    return {Stage(0,
                  {"..o.o.o..", "...o.$...", "..o.1.o..", "...o.x...", "..o.4.o..", "...o.o...", "..1.o.$..",
                   "...x.o...", "..o.o.o..", "...o.o...", "..o.o.o..", "ooooooooo"},
                  {0, 2}, {2, 5}),
            Stage(1, {"..o.o.o..", "...o.o...", "..o.o.o..", "ooooooooo"}, {0, 2})};
  }

  void SetUp() override {
    TutorialSceneTest::SetUp();
    scene.resources().AddTemplate("LevelManagerForTutorial", engine::Template{"LevelManagerForTutorial", [](engine::GameObject& root) {
                                    auto& manager = root.AddComponent<LevelManagerForTutorial>();
                                    for (TableType kind : kTableKinds) manager.PrefabData.push_back({kind, TableName(kind)});
                                  }});
    managerObject = scene.Instantiate("LevelManagerForTutorial");
    manager = managerObject->GetComponent<LevelManagerForTutorial>();
  }

  void StartStage(int index, int checkPointsReached = 0) {
    MakeCurrent(DataManager::BaseData().TutorialStageData[static_cast<std::size_t>(index)], index, checkPointsReached);
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
    // Unlike a fixture that clears its events here, this one keeps them, so counts run over the
    // whole test.
    Frames(2);
  }

  static int TablesOf(int stage) {
    int tables = 0;
    for (const LevelRow& row : DataManager::BaseData().TutorialStageData[static_cast<std::size_t>(stage)].Level) {
      // An entry of 0 is a hole and any other a table, which gives 37 tables for stage 0 and 17
      // for stage 1.
      tables += static_cast<int>(std::count_if(row.Row.begin(), row.Row.end(), [](int entry) { return entry != 0; }));
    }
    return tables;
  }

  int Shown() const {
    int shown = 0;
    for (const auto& [line, views] : manager->instancedObjects()) {
      shown += static_cast<int>(std::count_if(views.begin(), views.end(), [](const LevelCellView* view) {
        // Holes have a null view and pooled views are inactive; neither counts as shown.
        return view && view->gameObject().activeSelf();
      }));
    }
    return shown;
  }

  static LevelCell& Cell(engine::Vector2Int id) { return *LevelManager::GetCellById(id); }
  // at() throws for a line or position outside the board, but a hole gives a null view, so ask
  // just for cells with a table.
  LevelCellView& View(engine::Vector2Int id) const { return *manager->instancedObjects().at(id.x).at(static_cast<std::size_t>(id.y)); }

  // Sends just the event of an item being consumed, with the cell as its payload, so no player has
  // to land there.
  void Take(engine::Vector2Int id) { GEMP::Emit(EventType::Player::ItemConsumed, Payload(&Cell(id))); }
  void Collapse(engine::Vector2Int id) {
    GEMP::Emit(EventType::Level::DestroyTable, id);
    Frames(45);  // the shipped collapse time and the linger after it
  }

  LevelManagerForTutorial* manager = nullptr;
};

}  // namespace

TEST_F(LevelManagerForTutorialTest, AStageIsBuiltAndShownWholeWithItsFinishBetweenTheLastTwoRows) {
  StartStage(0);
  EXPECT_EQ(LevelManager::FinishLine(), 11);
  EXPECT_EQ(LevelManager::MaxIndexInLevel(), 11);
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 0);
  EXPECT_EQ(LevelManager::ElementsInLine(), 9);
  EXPECT_EQ(leveltest::Pattern(LevelManager::Level().at(6)), "..1.o.$..");
  EXPECT_EQ(Shown(), TablesOf(0));
  ASSERT_NE(manager->finishLevel(), nullptr);
  const engine::Vector3 finish = manager->finishLevel()->transform().position();
  EXPECT_FLOAT_EQ(finish.x, 4);                       // position 9 / 2 at a table offset of 1
  // The division is between integers, so 9 / 2 gives 4 and the finish stands at 94, not 94.5.
  EXPECT_FLOAT_EQ(finish.z, 10 * 9 + 9 / 2);          // line 10 plus half a line, in whole units
}

TEST_F(LevelManagerForTutorialTest, TheNextStageTakesItsViewsFromThePoolsAndReplacesTheFinish) {
  StartStage(0);
  const std::size_t made = managerObject->GetComponentsInChildren<LevelCellView>(true).size();
  StartStage(1);
  EXPECT_EQ(LevelManager::FinishLine(), 3);
  EXPECT_EQ(LevelManager::Level().size(), 4u);
  EXPECT_EQ(Shown(), TablesOf(1));
  // Stage 1 needs 17 plain tables and stage 0 already made 30, so the pools suffice and the total
  // stays the same.
  EXPECT_EQ(managerObject->GetComponentsInChildren<LevelCellView>(true).size(), made);
  EXPECT_FLOAT_EQ(manager->finishLevel()->transform().position().z, 2 * 9 + 4);
  int finishes = 0;
  // Adds 1 for each child with the finish's name, so a finish left over from stage 0 would give 2.
  for (std::size_t i = 0; i < managerObject->childCount(); ++i) finishes += managerObject->child(i)->name() == prefix + "Finish";
  EXPECT_EQ(finishes, 1);
}

// Taken coins and level bonuses stay taken; other buffs and collapsed tables stand again, from the
// line after the last check point reached (or the start line before any).
TEST_F(LevelManagerForTutorialTest, AFailedAttemptRestoresTheTablesSinceTheLastCheckPoint) {
  struct Case {
    int reached;
    engine::Vector2Int cell;
    TableType after;
  };
  const Case cases[] = {
      {0, {2, 4}, TableType::Buf1},        {0, {1, 5}, TableType::Simple}, {0, {4, 4}, TableType::Simple},
      {0, {3, 5}, TableType::Destroyable}, {1, {2, 4}, TableType::Simple}, {1, {3, 5}, TableType::Destroyable},
      {2, {6, 2}, TableType::Buf1},        {2, {7, 3}, TableType::Destroyable}, {2, {6, 6}, TableType::Simple},
      {2, {3, 5}, TableType::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "check points " << c.reached << ", cell (" << c.cell.x << ", " << c.cell.y << ")");
    StartStage(0, c.reached);
    // Read before the event, because the collapse changes the cell's type.
    const bool collapses = Cell(c.cell).TableType == TableType::Destroyable;
    collapses ? Collapse(c.cell) : Take(c.cell);
    GEMP::Emit(EventType::Tutorial::TutorialFail);
    EXPECT_EQ(Cell(c.cell).TableType, c.after);
    LevelCellView& view = View(c.cell);
    if (c.after == TableType::Buf1) {
      EXPECT_TRUE(view.Buff->activeSelf()) << "the buff shows again";
    }
    if (collapses) {
      // The view has to follow the cell: state 1 for a table that stays collapsed, 0 for one that
      // stands again.
      EXPECT_EQ(view.DestroyAnimator->GetInteger(LevelCellView::kStateParameter), c.after == TableType::Empty ? 1 : 0);
    }
  }
}

TEST_F(LevelManagerForTutorialTest, ACollapseUnderWayEndsWithTheAttemptOrTheStageItBelongsTo) {
  StartStage(0);
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{3, 5});
  // Five of the 45 frames a full collapse is given, so the attempt fails while it is still under
  // way.
  Frames(5);
  GEMP::Emit(EventType::Tutorial::TutorialFail);
  Frames(60);
  EXPECT_EQ(Cell({3, 5}).TableType, TableType::Destroyable);

  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{3, 5});
  Frames(5);
  StartStage(1);
  Frames(60);
  // Stage 1 has a plain table on the same cell, which a collapse carried over from stage 0 would
  // destroy.
  EXPECT_EQ(Cell({3, 5}).TableType, TableType::Simple);
  // Covers both halves of the test: neither collapse was allowed to finish.
  EXPECT_EQ(Count("CharacterManager.TableDestroyed"), 0);
}
