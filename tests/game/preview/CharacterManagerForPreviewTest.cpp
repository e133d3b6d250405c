#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/preview/PreviewSceneFixture.h"

using engine::Vector2Int;
using testing::ElementsAre;

namespace {

class CharacterManagerForPreviewTest : public PreviewSceneTest {
 protected:
  void SetUp() override {
    PreviewSceneTest::SetUp();
    // Start levels and bot latencies are random; a fixed seed makes each run draw the same ones.
    engine::Random::Seed(5);
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      if (event == EventValue(EventType::Level::OccupyCell)) {
        const auto* message = payload.Record<OccupyCell_Message>();
        if (message && message->CellId == Start()) spawnedOnStart.push_back(message->CaharacterId);
      }
      // The type is checked before the payload is read, so a Remove that carries something other
      // than an int is passed over.
      if (event == EventValue(EventType::Character::Remove) && payload.Is<int>()) removed.push_back(payload.As<int>());
    });
  }
  void TearDown() override {
    engine::Random::Unseed();
    PreviewSceneTest::TearDown();
  }

  static Vector2Int Start() { return DataManager::BaseData().LevelPreviewBotStartPosition; }

  std::vector<int> spawnedOnStart;
  std::vector<int> removed;
};

// The first preview die takes the start cell the game's player also stands on in its own store:
// hiding must neither free the player's mark nor leave a preview die or controller behind.
TEST_F(CharacterManagerForPreviewTest, HidingBringsBackTheGameTableAndThePlayersMark) {
  Show();
  EXPECT_TRUE(CharacterManagerForPreview::PreviewPlaying());
  EXPECT_THAT(TableIds(), ElementsAre(1));
  EXPECT_EQ(CharacterManager::Player(), nullptr);
  EXPECT_EQ(LevelManager::GetCellById(Start())->CharacterId, 1);
  Hide();
  EXPECT_FALSE(CharacterManagerForPreview::PreviewPlaying());
  EXPECT_THAT(TableIds(), ElementsAre(PlayerId()));
  EXPECT_EQ(CharacterManager::Player(), player);
  EXPECT_EQ(LevelManager::GetCellById(Start())->CharacterId, PlayerId());

  Show();
  Run(3);  // dice on their way
  Hide();
  EXPECT_THAT(TableIds(), ElementsAre(PlayerId()));
  EXPECT_THAT(removed, testing::Contains(1));
  Run(1);
  EXPECT_TRUE(Controllers().empty());
  EXPECT_EQ(player->CurrentCellId, Start());
  EXPECT_EQ(LevelManager::GetCellById(Start())->CharacterId, PlayerId());

  // Preview input while hidden must not move the game's dice.
  GEMP::Emit(EventType::InputPreview::Forward, PlayerId());
  EXPECT_FALSE(player->IsMovingNow);
}

TEST_F(CharacterManagerForPreviewTest, ADieComesEveryFiveSecondsOnTheStartCellAndShowingAgainStartsOverAtOne) {
  Show();
  Run(2);
  EXPECT_THAT(TableIds(), ElementsAre(1));
  // 2 + 3.2 = 5.2 s, just past the second die's time; another 5 s brings the third. botId then
  // reads 4, the id the next die will get.
  Run(3.2f);
  EXPECT_THAT(spawnedOnStart, ElementsAre(1, 2));
  Run(5);
  EXPECT_THAT(spawnedOnStart, ElementsAre(1, 2, 3));
  EXPECT_EQ(previewCharacters->botId(), 4);

  Hide();
  spawnedOnStart.clear();
  Show();
  EXPECT_THAT(spawnedOnStart, ElementsAre(1));
  EXPECT_THAT(TableIds(), ElementsAre(1));
}

// The dice jump by themselves: their controllers steer them up the field, in the preview's space.
TEST_F(CharacterManagerForPreviewTest, DiceJumpUpThePreviewFieldWhereItStands) {
  Show();
  Run(4);
  Character* die = CharacterManager::Find(1);
  ASSERT_NE(die, nullptr);
  EXPECT_GT(die->CurrentCellId.x, Start().x);
  Settle();
  ASSERT_FALSE(die->IsMovingNow);
  // The conversion gives a position local to the preview, so the origin of its root, 100 along x,
  // is added before comparing with the world position.
  const engine::Vector3 cell = LevelGenerator::ConvertIndexToVector3(die->CurrentCellId, 0);
  EXPECT_NEAR(die->transform().position().x, cell.x + kPreviewOrigin.x, 1e-3);
  EXPECT_NEAR(die->transform().position().z, cell.z + kPreviewOrigin.z, 1e-3);
}

TEST_F(CharacterManagerForPreviewTest, ADieVanishesOnTheLastLineAndDiesOnceInTheWater) {
  Show();
  const int last = LevelManager::MaxIndexInLevel();
  struct Case {
    Vector2Int landing;
    bool stays;
  };
  // Line 19 of the shipped rows alternates water and tables; the last line is all tables.
  ASSERT_EQ(LevelManager::GetCellById({last - 1, 0})->TableType, TableType::Empty);
  ASSERT_EQ(LevelManager::GetCellById({last - 1, 1})->TableType, TableType::Simple);
  const Case cases[] = {{{last - 1, 1}, true}, {{last, 4}, false}, {{last - 1, 0}, false}};
  int id = 10;
  for (const Case& c : cases) {
    previewCharacters->CreateCharacter(++id, true);
    removed.clear();
    previewCharacters->ComplitingMove(id, c.landing);
    EXPECT_EQ(CharacterManager::Find(id) != nullptr, c.stays) << c.landing.x << "," << c.landing.y;
    EXPECT_EQ(static_cast<int>(std::count(removed.begin(), removed.end(), id)), c.stays ? 0 : 1);
  }
  Run(0.5f);
  for (BotInputForPreview* controller : Controllers()) EXPECT_NE(controller->characterId(), 13);
}

// A die that still stands on the start cell when the next one comes makes way for it.
TEST_F(CharacterManagerForPreviewTest, ANewDieOnAnOccupiedStartCellTakesItFromTheOldOne) {
  Show();
  previewCharacters->CreateCharacter(7, false);
  EXPECT_THAT(removed, ElementsAre(1));
  EXPECT_THAT(TableIds(), ElementsAre(7));
  EXPECT_EQ(previewCharacters->OccupantOf(Start()), 7);
  EXPECT_EQ(LevelManager::GetCellById(Start())->CharacterId, 7);
}

TEST_F(CharacterManagerForPreviewTest, EveryDieStartsAtALevelFromOneToTen) {
  Show();
  std::set<int> levels;
  // Each new die pushes the previous one off the start cell, so the table does not fill up. With
  // 298 draws over ten levels both ends of the range turn up.
  for (int id = 2; id < 300; ++id) {
    previewCharacters->CreateCharacter(id, false);
    levels.insert(static_cast<int>(CharacterManager::Find(id)->FragPointsCount));
  }
  EXPECT_EQ(*levels.begin(), 1);
  EXPECT_EQ(*levels.rbegin(), 10);
}

TEST_F(CharacterManagerForPreviewTest, WithoutAStartCellNoDieComesButItsIdIsUsedUp) {
  Show();
  LevelManager::Level().erase(Start().x);
  lines.clear();
  Run(5.1f);
  EXPECT_THAT(TableIds(), ElementsAre(1));
  EXPECT_EQ(previewCharacters->botId(), 3);
  EXPECT_THAT(lines, testing::Contains(Line{Level::Error, "cell for instance not found"}));
}

}  // namespace

// A game die destroyed while the preview has the table leaves the parked table too: hiding must
// not bring back a die that is gone.
TEST_F(CharacterManagerForPreviewTest, AGameDieDestroyedWhileParkedDoesNotComeBack) {
  Show();
  ASSERT_EQ(previewCharacters->characterBackup().count(PlayerId()), 1u);
  scene.Destroy(&player->gameObject());
  scene.Step(0);
  EXPECT_TRUE(previewCharacters->characterBackup().empty());
  Hide();
  EXPECT_EQ(CharacterManager::Player(), nullptr);
  player = nullptr;
}
