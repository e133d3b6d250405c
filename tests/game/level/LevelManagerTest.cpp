/*
 * Drives the level manager's handlers for occupying, collapsing and consuming cells over a store
 * of three lines of three cells, and checks the cell, its view and the pools afterwards. SetUp()
 * fills the static store, has the manager build views from it and runs one frame; the tests then
 * emit events and, where a timer is involved, step frames by hand. One cell is Destroyable, one is
 * Buf2 and the other seven are Simple.
 */
#include <gtest/gtest.h>

#include "core/messages/DeOccupyCell_Message.h"
#include "core/messages/OccupyCell_Message.h"
#include "level/LevelGenerator.h"
#include "game/level/LevelSceneFixture.h"

namespace {

// The shared handlers of every level manager, on a hand-made store.
class LevelManagerTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    manager = &CreateConfiguredManager();
    LevelGenerator::SetSpacing(2.25f, 9);
    for (int x = 0; x < 3; ++x) {
      LevelLine line;
      for (int y = 0; y < 3; ++y) line.push_back(std::make_shared<LevelCell>(engine::Vector2Int{x, y}, TableType::Simple));
      LevelManager::Level()[x] = line;
    }
    // TableType is what the cell is in play, TableTypeForPool the pool its view goes back to. They
    // start equal and part ways when a table collapses or an item is taken.
    Cell({1, 1}).TableType = Cell({1, 1}).TableTypeForPool = TableType::Destroyable;
    Cell({2, 0}).TableType = Cell({2, 0}).TableTypeForPool = TableType::Buf2;
    LevelManager::ElementsInLine() = 3;
    manager->StartRoutine(manager->InstantiateLevel(nullptr));
    Frames(1);  // the views start
  }

  static LevelCell& Cell(engine::Vector2Int id) { return *LevelManager::GetCellById(id); }
  LevelCellView* View(engine::Vector2Int id) const { return manager->instancedObjects().at(id.x).at(id.y); }

  static float CollapseSeconds() {
    const LevelData& level = DataManager::PlayerData().CurrentLevelDataValue(DataManager::BaseData());
    return level.UnsafeZoneDictionary.at(TableType::Destroyable).DestructionTime;
  }

  LevelManagerForGame* manager = nullptr;
};

TEST_F(LevelManagerTest, ASecondOccupantIsRefusedWithBothIdsLogged) {
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message({1, 0}, -1));
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message({1, 0}, 4));
  EXPECT_EQ(Cell({1, 0}).CharacterId, -1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text,
            "Already occupied cell with index: (1, 0) occupied by char with id: -1, sended new character: 4");
  GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message({1, 0}));
  EXPECT_EQ(Cell({1, 0}).CharacterId, 0);
}

TEST_F(LevelManagerTest, HandlersIgnoreCellsOutsideTheStore) {
  // One miss of each sort: a column past the end of a stored line, a line past the last, and a
  // negative line. The size check shows that no lookup inserted a line.
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message({1, 3}, -1));
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{7, 0});
  GEMP::Emit(EventType::Level::DeOccupyCell, DeOccupyCell_Message({-1, 0}));
  EXPECT_EQ(LevelManager::Level().size(), 3u);
  EXPECT_TRUE(lines.empty());
}

TEST_F(LevelManagerTest, ACollapseTimerRunsOncePerCellAndAnotherMayFollowTheCollapse) {
  const auto cell = LevelManager::GetCellById({1, 1});
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{1, 1});
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{1, 1});
  EXPECT_TRUE(manager->IsCollapseTimerRunning(cell));
  // The product is cut to a whole number of 1/30 s frames, so one more takes the clock past the
  // collapse time.
  Frames(static_cast<int>(CollapseSeconds() * 30) + 1);
  EXPECT_EQ(cell->TableType, TableType::Empty);
  EXPECT_EQ(cell->TableTypeForPool, TableType::Destroyable);
  EXPECT_EQ(View({1, 1})->DestroyAnimator->GetInteger(LevelCellView::kStateParameter), 1);
  EXPECT_FALSE(View({1, 1})->gameObject().GetComponent<engine::BoxCollider>()->isTrigger);
  EXPECT_EQ(Count("CharacterManager.TableDestroyed"), 0) << "the fall waits half a second more";
  // 16 frames are 0.53 s, just past the half second. One recorded cell shows that the duplicate
  // DestroyTable started no second timer.
  Frames(16);
  ASSERT_EQ(destroyedCells.size(), 1u);
  EXPECT_EQ(destroyedCells[0], cell.get());
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{1, 1});
  EXPECT_TRUE(manager->IsCollapseTimerRunning(cell));
}

TEST_F(LevelManagerTest, TryAgainCancelsRunningCollapseTimers) {
  GEMP::Emit(EventType::Level::DestroyTable, engine::Vector2Int{1, 1});
  // The shared pointer keeps the cell readable even if the restart replaces the store.
  const auto cell = LevelManager::GetCellById({1, 1});
  GEMP::Emit(EventType::Game::TryAgain);
  Frames(60);
  EXPECT_EQ(cell->TableType, TableType::Destroyable);
  EXPECT_EQ(Count("CharacterManager.TableDestroyed"), 0);
}

TEST_F(LevelManagerTest, AConsumedItemComesBackWithItsPooledView) {
  LevelCellView* view = View({2, 0});
  ASSERT_NE(view, nullptr);
  GEMP::Emit(EventType::Player::BuffReceive, Payload(nullptr, &Cell({2, 0})));
  EXPECT_EQ(Cell({2, 0}).TableType, TableType::Simple);
  EXPECT_EQ(Cell({2, 0}).TableTypeForPool, TableType::Buf2);
  EXPECT_FALSE(view->Buff->activeSelf());
  EXPECT_TRUE(view->BuffEffect->activeSelf());

  manager->MoveAllInstancedGameObjectsToPool(nullptr);
  // The cell now counts as Simple, yet its view is sorted by TableTypeForPool: one in Buf2 and
  // seven in Simple, not eight.
  EXPECT_EQ(manager->pooledCount(TableType::Buf2), 1u);
  EXPECT_EQ(manager->pooledCount(TableType::Simple), 7u);
  LevelCellView* reused = manager->GetGameObjectOfType(TableType::Buf2);
  EXPECT_EQ(reused, view);
  EXPECT_TRUE(reused->Buff->activeSelf());
}

TEST_F(LevelManagerTest, ACoinTakenIsTheSameChangeAsABuff) {
  Cell({2, 0}).TableType = TableType::Money;
  GEMP::Emit(EventType::Player::ItemConsumed, Payload(nullptr, &Cell({2, 0})));
  EXPECT_EQ(Cell({2, 0}).TableType, TableType::Simple);
  EXPECT_FALSE(View({2, 0})->Buff->activeSelf());
}

TEST_F(LevelManagerTest, ACollapsedTableStandsAgainWhenTakenFromItsPool) {
  LevelCellView* view = View({1, 1});
  // Collapses the view directly instead of waiting out a timer. Reuse has to undo both marks of
  // it, the animator state and the solid collider.
  view->Destroy();
  manager->MoveAllInstancedGameObjectsToPool(nullptr);
  EXPECT_EQ(manager->GetGameObjectOfType(TableType::Destroyable), view);
  EXPECT_EQ(view->DestroyAnimator->GetInteger(LevelCellView::kStateParameter), 0);
  EXPECT_TRUE(view->gameObject().GetComponent<engine::BoxCollider>()->isTrigger);
}

TEST_F(LevelManagerTest, TheFirstActivationOfAFreshViewChangesNothing) {
  LevelCellView* view = manager->GetGameObjectOfType(TableType::Buf1);  // a fresh copy: the pool is empty
  view->Buff->SetActive(false);  // as its template might leave it
  // A reused view gets its item back when it is activated; a fresh one has not been instanced yet,
  // so its hidden Buff stays hidden.
  view->gameObject().SetActive(false);
  view->gameObject().SetActive(true);
  EXPECT_FALSE(view->instanced());
  EXPECT_FALSE(view->Buff->activeSelf());
}

}  // namespace
