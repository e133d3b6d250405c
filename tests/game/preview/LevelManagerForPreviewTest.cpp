/*
 * Checks that the level preview borrows the static level store and gives it back. Showing parks
 * the game's lines and companion values and fills the store with the preview rows, and hiding or
 * destroying the preview restores them. The tests take a copy of the store first, go through
 * shows, selections and hides, and compare at the end. The last one follows the views, finish and
 * fog, which depend on the selected location.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/messages/OccupyCell_Message.h"
#include "game/preview/PreviewSceneFixture.h"
#include "level/LevelCellView.h"
#include "level/LevelGenerator.h"

using engine::Vector2Int;

namespace {

class LevelManagerForPreviewTest : public PreviewSceneTest {
 protected:
  // Copying the lines copies shared pointers, not cells. ExpectSame therefore proves that the same
  // cell objects are back, but not that their contents are untouched; a changed CharacterId has to
  // be checked on the cell itself.
  struct Store {
    LevelMap lines;
    int min, max, width, finish;
  };
  static Store Current() {
    return {LevelManager::Level(), LevelManager::MinIndexInLevel(), LevelManager::MaxIndexInLevel(),
            LevelManager::ElementsInLine(), LevelManager::FinishLine()};
  }
  // Same cell objects in the same places, and the same companion values.
  static void ExpectSame(const Store& expected) {
    EXPECT_EQ(LevelManager::Level(), expected.lines);
    EXPECT_EQ(LevelManager::MinIndexInLevel(), expected.min);
    EXPECT_EQ(LevelManager::MaxIndexInLevel(), expected.max);
    EXPECT_EQ(LevelManager::ElementsInLine(), expected.width);
    EXPECT_EQ(LevelManager::FinishLine(), expected.finish);
  }

  std::vector<LevelCellView*> ShownViews() const {
    std::vector<LevelCellView*> views;
    for (const auto& [line, slots] : previewLevel->instancedObjects()) {
      // A slot may be null, and these are left out so that sizes and front() speak of real views.
      for (LevelCellView* view : slots) {
        if (view) views.push_back(view);
      }
    }
    return views;
  }

  // The preview rows alone, without dice.
  void ShowWithoutDice() {
    // The handlers are called directly instead of emitting the events, so the preview's character
    // manager doesn't hear of the show and creates no dice.
    previewLevel->I_ShowLevelPreview({});
    previewLevel->I_SelectLevelPreview(SelectLevelPreview_Message(0));
  }
};

TEST_F(LevelManagerForPreviewTest, ShowingFillsTheStoreWithThePreviewRowsAndHidingPutsTheGameBackExactly) {
  const Store game = Current();
  const auto& rows = DataManager::BaseData().LevelPreview;
  ShowWithoutDice();
  ASSERT_EQ(LevelManager::Level().size(), rows.size());
  EXPECT_EQ(LevelManager::MinIndexInLevel(), 0);
  EXPECT_EQ(LevelManager::MaxIndexInLevel(), static_cast<int>(rows.size()) - 1);
  EXPECT_EQ(LevelManager::ElementsInLine(), static_cast<int>(rows.front().Row.size()));
  EXPECT_EQ(LevelManager::FinishLine(), static_cast<int>(rows.size()) - 1);
  // A row stores each kind one higher than TableType does, so a 1 in the row must read back as
  // kind 0.
  EXPECT_EQ(static_cast<int>(LevelManager::GetCellById({5, 7})->TableType), rows[5].Row[7] - 1);

  // Marks made meanwhile by the game's level manager land on the preview's cells.
  const Vector2Int start = DataManager::BaseData().LevelPreviewBotStartPosition;
  // The game's player stands on this same cell id in the parked store. Freeing it here and marking
  // (1, 3) with 5 must leave the game's own cells as they were, which the checks after Hide
  // confirm.
  GEMP::Emit(EventType::Level::DeOccupyCell, start);
  GEMP::Emit(EventType::Level::OccupyCell, OccupyCell_Message({1, 3}, 5));
  Hide();
  ExpectSame(game);
  EXPECT_EQ(LevelManager::GetCellById(start)->CharacterId, PlayerId());
  EXPECT_EQ(LevelManager::GetCellById({1, 3})->CharacterId, 0);
  EXPECT_EQ(scene.renderSettings().fogColor, DataManager::PlayerData().CurrentLocation.FogColor);
}

TEST_F(LevelManagerForPreviewTest, StrayShowsHidesAndSelectionsNeverLoseTheGameStore) {
  const Store game = Current();
  Hide();  // nothing parked: nothing to restore
  ExpectSame(game);
  previewLevel->I_SelectLevelPreview(SelectLevelPreview_Message(1));  // hidden: the store is the game's
  EXPECT_TRUE(ShownViews().empty());
  EXPECT_EQ(previewLevel->lastInstancedLocationId(), -1);

  ShowWithoutDice();
  // A second show must not park the preview's rows over the game's lines, or the next Hide would
  // bring back the preview.
  previewLevel->I_ShowLevelPreview({});  // again, while shown
  EXPECT_EQ(LevelManager::Level().size(), DataManager::BaseData().LevelPreview.size());
  Hide();
  ExpectSame(game);
  Hide();
  ExpectSame(game);

  ShowWithoutDice();
  scene.Destroy(previewParent);  // gone while shown
  // Cleared so that TearDown doesn't destroy the parent a second time.
  previewParent = nullptr;
  scene.Step(0);
  ExpectSame(game);
}

TEST_F(LevelManagerForPreviewTest, OnlyAChangeOfLocationRebuildsTheDressing) {
  ShowWithoutDice();
  const std::vector<LevelCellView*> views = ShownViews();
  ASSERT_FALSE(views.empty());
  engine::GameObject* const finish = previewLevel->finishLevel();
  engine::GameObject* const fog = previewLevel->fogBackgroundObject();
  ASSERT_NE(finish, nullptr);

  // The location is already shown, so the very same objects must still be there, not equal copies
  // of them.
  previewLevel->I_SelectLevelPreview(SelectLevelPreview_Message(0));
  EXPECT_EQ(ShownViews(), views);
  EXPECT_EQ(previewLevel->finishLevel(), finish);
  EXPECT_EQ(previewLevel->fogBackgroundObject(), fog);
  EXPECT_FALSE(finish->IsDestroyed());

  const Location& other = DataManager::BaseData().Locations.at(1);
  previewLevel->I_SelectLevelPreview(SelectLevelPreview_Message(1));
  EXPECT_EQ(previewLevel->lastInstancedLocationId(), 1);
  EXPECT_TRUE(finish->IsDestroyed());
  EXPECT_TRUE(fog->IsDestroyed());
  // No frame has run since the selection, so the replaced views can still be asked whether they
  // are destroyed.
  for (LevelCellView* view : views) EXPECT_TRUE(view->gameObject().IsDestroyed());
  ASSERT_EQ(ShownViews().size(), views.size());
  EXPECT_EQ(ShownViews().front()->gameObject().name(), other.PrefabNamePrefix + "Simple");
  EXPECT_EQ(scene.renderSettings().fogColor, other.FogColor);

  const int lines = static_cast<int>(LevelManager::Level().size());
  // The finish stands in the middle column of the last line but one, moved forward by half the
  // distance between lines: with a distance of 4, that is 2 along z.
  const engine::Vector3 expected =
      LevelGenerator::ConvertIndexToVector3(lines - 2, LevelManager::ElementsInLine() / 2, 0) +
      engine::Vector3{0, 0, static_cast<float>(DataManager::BaseData().DistanceBetweenTable / 2)};
  EXPECT_EQ(previewLevel->finishLevel()->transform().localPosition, expected);
  EXPECT_EQ(previewLevel->finishLevel()->transform().position(), expected + kPreviewOrigin);

  // An unknown location leaves the one before it selected, with its views in place.
  previewLevel->I_SelectLevelPreview(SelectLevelPreview_Message(99));  // no such location
  EXPECT_EQ(previewLevel->lastInstancedLocationId(), 1);
  EXPECT_EQ(ShownViews().size(), views.size());
}

}  // namespace
