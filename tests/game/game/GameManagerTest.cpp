/*
 * Checks the game manager's life cycle: the start-up routine, the title screen, saving the best
 * score, the tutorial and the pause flag. A test usually builds the objects, steps some frames,
 * emits a game event and then reads the static state, the preferences and the recorded events. The
 * expected event lists are exact, so an extra or reordered event fails them. Many tests clear the
 * record just before the event they study, which makes that event entry 0 and its consequences the
 * entries after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/MoveCameraParams.h"
#include "level/LevelGenerator.h"
#include "game/game/GameFlowFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GameManagerTest = GameFlowTest;

// In the order of emission, because the start-up test compares them by index. The spelling has to
// match the event names exactly.
const std::vector<std::string> kStartUpCreations = {
    "Fabric.CreateAnalyticsManager", "Fabric.CreateInputManager", "Fabric.CreateAchievementManager",
    "Fabric.CreateUpdgradeManager"};

}  // namespace

TEST_F(GameManagerTest, NormalStartUpRunsOneRoutineStepAFrameAndReadsTheFirstHighScore) {
  Build(StageCount());
  // The last creation comes in frame 5, so the sixth frame shows that nothing follows it.
  Frames(6);

  std::vector<std::pair<std::int64_t, std::string>> trace;
  for (const auto& e : emitted) {
    // Resource events are left out because the list below has to match the trace completely.
    if (!e.event.starts_with("Resource.")) trace.emplace_back(e.frame, e.event);
  }
  using P = std::pair<std::int64_t, std::string>;
  // Frame 1 runs everything up to the level manager in one go; from then on each frame takes one
  // step, and the preview managers come last, in frames 4 and 5.
  EXPECT_THAT(trace, ElementsAre(P{1, kStartUpCreations[0]}, P{1, kStartUpCreations[1]}, P{1, kStartUpCreations[2]},
                                 P{1, kStartUpCreations[3]}, P{1, "Camera.MoveTo"}, P{1, "Camera.TitlePosition"},
                                 P{1, "Fabric.CreateLevelManager"}, P{2, "Fabric.CreateCharacterManager"},
                                 P{3, "Game.Load"}, P{3, "CharacterManager.CreatePlayer"},
                                 P{4, "Fabric.CreateLevelManagerForPreview"},
                                 P{5, "Fabric.CreateCharacterManagerForPreview"}));
  EXPECT_EQ(GameManager::HighScore(), 1);  // no stored value yet
  EXPECT_FALSE(GameManager::IsTutorial());
  EXPECT_TRUE(GameManager::GamePaused());
  EXPECT_EQ(platform.targetFrameRate(), GameManager::kTargetFrameRate);
  EXPECT_TRUE(ResourceManager::IsInitialized());
  // Children are listed in order of creation, so this also fixes the order in which the factory
  // builds the managers.
  EXPECT_THAT(Children(factory->Managers),
              ElementsAre("AnalyticsManager", "InputManager", "AchievementManager", "UpgradeManager",
                          "LevelManagerForGame", "CharacterManagerForGame"));
  EXPECT_THAT(Children(factory->LevelPreview), ElementsAre("LevelManagerForPreview", "CharacterManagerForPreview"));
}

TEST_F(GameManagerTest, TitleScreenHoldsTheLocationAndTheSkinModelsUntilLoadingFinishes) {
  Build(StageCount());
  Frames(1);
  engine::GameObject* loader = game->loaderObject();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->parent(), &game->gameObject());
  const auto& config = DataManager::BaseData();
  // The loader stands at the position of the player's start cell, moved by the configured title
  // offset and then lowered by 4.25.
  engine::Vector3 expected = LevelGenerator::ConvertIndexToVector3(config.PlayerStartPosition, config.TitleLoaderOffset, 0);
  EXPECT_FLOAT_EQ(loader->transform().position().x, expected.x);
  EXPECT_FLOAT_EQ(loader->transform().position().y, expected.y - 4.25f);
  EXPECT_FLOAT_EQ(loader->transform().position().z, expected.z);
  engine::GameObject* morph = loader->Find("morph_anim/Morph");
  ASSERT_NE(morph, nullptr);
  const std::string dice = "Dice/" + DataManager::PlayerData().CurrentDiceCustomize.PrefabNamePrefix;
  // The skin's A model hangs under the first morph child and its B model under the second;
  // swapping them would fail here.
  EXPECT_THAT(Children(morph->child(0)), ElementsAre(dice + "A"));
  EXPECT_THAT(Children(morph->child(1)), ElementsAre(dice + "B"));
  EXPECT_FLOAT_EQ(game->shadowDistance(), 5);

  // The player die is registered by hand because one frame of start-up has not created it. Its
  // cell, (7, 2), is what the camera is expected to move to when loading finishes.
  auto& player = scene.CreateObject("Player").AddComponent<Character>();
  player.CharacterId = DataManager::BaseData().DefaultPlayerId;
  player.CurrentCellId = {7, 2};
  CharacterManager::_characters()[player.CharacterId] = &player;
  emitted.clear();
  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_EQ(game->loaderObject(), nullptr);
  // Uses the pointer taken earlier, since the game manager has already dropped its own.
  EXPECT_TRUE(loader->IsDestroyed());
  EXPECT_FLOAT_EQ(game->shadowDistance(), 40);
  ASSERT_EQ(Names("Camera."), std::vector<std::string>{"Camera.TitlePosition"});
  // Entry 0 is LoadingFinish itself, so the camera event it causes is entry 1.
  const auto* camera = emitted[1].payload.Record<MoveCameraParams>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->EndPosition, LevelGenerator::ConvertIndexToVector3({7, 2}, 0));
  EXPECT_FALSE(camera->ForceMove);
  // No tutorial was completed in this run, so the end of loading asks for no review.
  EXPECT_EQ(platform.reviewRequestCount(), 0);
}

// The stored value is the number of jumps: the running score minus its starting 1.
TEST_F(GameManagerTest, TryAgainKeepsTheBestScoreOnly) {
  preferences().SetInt(GameManager::_highScoreString, 7);
  Build(StageCount());
  Frames(1);
  // The stored 7 jumps read back as a score of 7 + 1 = 8.
  ASSERT_EQ(GameManager::HighScore(), 8);

  // A score of 12 beats 8: it is stored as 12 - 1 = 11, and the running score goes back to its
  // starting 1.
  Character::PlayerScore() = 12;
  GEMP::Emit(EventType::Game::TryAgain);
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), 11);
  EXPECT_EQ(GameManager::HighScore(), 12);
  EXPECT_EQ(Character::PlayerScore(), 1);
  EXPECT_EQ(GameManager::CurrentLevelJumpScore(), 0);
  EXPECT_NE(game->loaderObject(), nullptr);  // the title screen again

  // The same score again only equals the best, so both the stored 11 and the score of 12 stay.
  Character::PlayerScore() = 12;
  preferences().SetInt(GameManager::_highScoreString, 11);
  GEMP::Emit(EventType::Game::TryAgain);
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), 11);
  EXPECT_EQ(GameManager::HighScore(), 12);
}

// Reading adds the starting 1 back; a stored best at the int limit must not wrap to the lowest.
TEST_F(GameManagerTest, ABestScoreStoredAtTheLimitStaysTheBest) {
  preferences().SetInt(GameManager::_highScoreString, std::numeric_limits<int>::max());
  Build(StageCount());
  Frames(1);
  EXPECT_EQ(GameManager::HighScore(), std::numeric_limits<int>::max());

  // Had the limit wrapped on reading, this 12 would count as a new best and overwrite the stored
  // value with 11.
  Character::PlayerScore() = 12;
  GEMP::Emit(EventType::Game::TryAgain);
  EXPECT_EQ(GameManager::HighScore(), std::numeric_limits<int>::max());
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, ApplicationPauseSavesAndResumeDoesNot) {
  Build(StageCount());
  Frames(1);
  Character::PlayerScore() = 5;
  // The argument is false on resume and true on pause. The key being absent shows that resuming
  // writes nothing at all.
  scene.ApplicationPause(false);
  EXPECT_FALSE(preferences().HasKey(GameManager::_highScoreString));
  scene.ApplicationPause(true);
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), 4);
  Character::PlayerScore() = 9;
  // Quitting saves as well: 9 - 1 = 8 replaces the 4 stored by the pause.
  scene.ApplicationQuit();
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), 8);
}

// The tutorial never reads the best score, so a save there must not wipe one from earlier play.
TEST_F(GameManagerTest, SavingDuringTheTutorialNeverLowersTheStoredBest) {
  preferences().SetInt(GameManager::_highScoreString, 9);
  Build(0);
  Frames(1);
  ASSERT_EQ(GameManager::HighScore(), 0);
  // A score of 3 would be stored as 2. It beats the unread best of 0 held in memory, so only a
  // comparison with the stored 9 keeps that value.
  Character::PlayerScore() = 3;
  scene.ApplicationQuit();
  EXPECT_EQ(preferences().GetInt(GameManager::_highScoreString), 9);
}

// Covers the way from the first tutorial stage into the normal game: no Game event and no preview
// manager may appear until the last stage is done.
TEST_F(GameManagerTest, TutorialStartsOnlyTheTutorialManagersUntilEveryStageIsDone) {
  Build(0);
  Frames(5);
  EXPECT_TRUE(GameManager::IsTutorial());
  EXPECT_THAT(Names("Game."), IsEmpty());
  EXPECT_THAT(Children(factory->Managers),
              ElementsAre("AnalyticsManager", "InputManager", "AchievementManager", "UpgradeManager",
                          "LevelManagerForTutorial", "CharacterManagerForTutorial", "TutorialManager"));
  EXPECT_THAT(Children(factory->LevelPreview), IsEmpty());
  EXPECT_EQ(GameManager::HighScore(), 0);

  // Each completion raises the stage index by one and shows the title loader again. The tutorial
  // ends when the index reaches the number of stages.
  for (int stage = 1; stage <= StageCount(); ++stage) {
    GEMP::Emit(EventType::Tutorial::TutorialComplete);
    EXPECT_EQ(GameManager::CurrentTutorialStageIndex(), stage);
    EXPECT_NE(game->loaderObject(), nullptr);
  }
  EXPECT_FALSE(GameManager::IsTutorial());
  // The location is found by its template path as object name, and it has to hang directly under
  // the game manager.
  EXPECT_EQ(scene.FindObject("Location/" + DataManager::PlayerData().CurrentLocation.PrefabNamePrefix + "Simple")
                ->parent(),
            &game->gameObject());

  // Stored only now, after the tutorial start-up, so the 3 + 1 = 4 below proves that the best
  // score is read when the tutorial ends.
  preferences().SetInt(GameManager::_highScoreString, 3);
  emitted.clear();
  GEMP::Emit(EventType::Tutorial::AllTutorialStageCompleted);
  // Just the first creation comes at once; the remaining managers follow over the next frames, as
  // in a normal start.
  EXPECT_THAT(Names(), ElementsAre("Tutorial.AllTutorialStageCompleted", "Destroy.Global", "Fabric.CreateLevelManager"));
  EXPECT_EQ(GameManager::HighScore(), 4);
  Frames(4);
  EXPECT_THAT(Children(factory->LevelPreview), ElementsAre("LevelManagerForPreview", "CharacterManagerForPreview"));

  GEMP::Emit(EventType::Game::LoadingFinish);
  GEMP::Emit(EventType::Game::LoadingFinish);
  EXPECT_EQ(platform.reviewRequestCount(), 1);  // asked once, at the first loading after the tutorial
}

// After one frame the routine has created the level manager and would go on to the character
// manager in frame 2. The exact two-event list after five more frames shows that it was stopped.
TEST_F(GameManagerTest, LosingDuringTheStartUpRoutineStopsIt) {
  Build(StageCount());
  Frames(1);
  // The name contains spaces on purpose: the analytics message is expected to carry it without
  // them.
  DataManager::PlayerData().CurrentLocation.Name = "Calm Lake Side";
  emitted.clear();
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(5);
  EXPECT_THAT(Names(), ElementsAre("Game.PlayerLose", "Analytics.LevelFail"));
  const auto* message = emitted[1].payload.Record<EventAnalytics_Message>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->LocationName, "CalmLakeSide");
  EXPECT_EQ(message->LocationProgress,
            DataManager::PlayerData().LocationProgress.at(DataManager::PlayerData().CurrentLocation.Id).Progress);
  EXPECT_TRUE(GameManager::GamePaused());
}

TEST_F(GameManagerTest, FlagsAndAnalyticsFollowTheRun) {
  Build(StageCount());
  // Lets the start-up finish, so that none of its events mix with those checked below.
  Frames(6);
  struct Case {
    EventValue event;
    bool paused;
    const char* analytics;  // nullptr: none
  };
  // The cases run in sequence and share the pause flag. Play comes before each pausing event to
  // clear it, so a true afterwards is the work of that event; Continue and TutorialFail leave it
  // false.
  const Case cases[] = {
      {EventType::Game::Play, false, nullptr},           {EventType::Game::Pause, true, nullptr},
      {EventType::Game::Play, false, nullptr},           {EventType::Game::PlayerWin, true, "Analytics.LevelComplete"},
      {EventType::Game::Play, false, nullptr},           {EventType::Game::Continue, false, nullptr},
      {EventType::Tutorial::TutorialFail, false, "Analytics.LevelFail"},
  };
  for (const Case& c : cases) {
    emitted.clear();
    GEMP::Emit(c.event);
    EXPECT_EQ(GameManager::GamePaused(), c.paused) << c.event.FullName();
    std::vector<std::string> expected{c.event.FullName()};
    if (c.analytics) expected.push_back(c.analytics);
    EXPECT_EQ(Names(), expected);
  }
  // Called directly instead of through an event. The flag is false after the last case, so the
  // true below comes from this call.
  game->ADWatch({});
  EXPECT_TRUE(GameManager::GamePaused());
}
