/*
 * Sends TutorialManager the events of a tutorial run and checks its static stage and check point,
 * the saved player data and the step numbers reported to analytics. StartAtSavedStage brings the
 * manager up at a chosen stage, and Forget drops the records so far, so a test can look at one
 * event's effects alone. The manager answers within the Emit call, so most checks need no further
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/tutorial/TutorialSceneFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Step = std::pair<std::string, int>;

namespace {

// Three stages, Ids 0, 1 and 2, with 3, 2 and 4 check points.
class TutorialManagerTest : public TutorialSceneTest {
 protected:
  static std::vector<std::string> Board(int lines) {
    std::vector<std::string> rows;
    // Even lines have tables at 2, 4 and 6 and odd lines at 3 and 5, so neighbouring lines are
    // offset by one.
    for (int x = 0; x < lines; ++x) rows.push_back(x % 2 == 0 ? "..o.o.o.." : "...o.o...");
    return rows;
  }

  std::vector<TutorialStageData> ConfiguredStages() const override {
    return {Stage(0, Board(8), {0, 2}, {1, 2, 3}), Stage(1, Board(8), {0, 2}, {2, 4}),
            Stage(2, Board(8), {0, 2}, {1, 2, 3, 4})};
  }

  void StartAtSavedStage(int stage) {
    // The saved stage has to be written before the manager is created, as it is what the manager
    // resumes from.
    DataManager::PlayerData().TutorialStage = stage;
    managerObject = &scene.CreateObject("TutorialManager");
    manager = &managerObject->AddComponent<TutorialManager>();
    Frames(1);
  }

  std::vector<std::string> TutorialEvents() const {
    std::vector<std::string> kept;
    for (const std::string& name : emitted) {
      // Analytics events are left out here because steps records them together with their numbers.
      if (name.starts_with("Tutorial.") || name == "Achievement.JumpScoreCalculated") kept.push_back(name);
    }
    return kept;
  }

  void Forget() {
    emitted.clear();
    steps.clear();
  }

  TutorialManager* manager = nullptr;
};

}  // namespace

// Stage Ids, not positions in the list, decide which check points come first.
TEST_F(TutorialManagerTest, TheStepNumberCountsTheCheckPointsOfEveryEarlierStageAndTheStageId) {
  const auto stages = ConfiguredStages();
  // With the list out of order, a count by position would go wrong: stage 0 would be credited with
  // the four check points of stage 2.
  const std::vector<TutorialStageData> shuffled = {stages[2], stages[0], stages[1]};
  struct Case {
    int stageId;
    int checkPoint;
    int step;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0, 3, 3}, Case{1, 0, 4}, Case{1, 2, 6}, Case{2, 1, 8}, Case{2, 4, 11}}) {
    // The number is the check points of stages with a lower Id, plus the stage's Id, plus its own
    // check point. Stage 2 at check point 1 gives 5 + 2 + 1 = 8. Adding the Id keeps numbers apart
    // between stages: stage 0 ends at 3 and stage 1 begins at 4.
    EXPECT_EQ(TutorialManager::StepNumber(shuffled, stages[static_cast<std::size_t>(c.stageId)], c.checkPoint), c.step)
        << "stage " << c.stageId << ", check point " << c.checkPoint;
  }
}

TEST_F(TutorialManagerTest, StartingResumesTheSavedStageFromItsFirstCheckPointAndMarksTheTutorialStarted) {
  StartAtSavedStage(2);
  EXPECT_EQ(TutorialManager::CurrentStage(), 2);
  ASSERT_TRUE(TutorialManager::CurrentTutorialStageData().has_value());
  EXPECT_EQ(TutorialManager::CurrentTutorialStageData()->Id, 2);
  EXPECT_EQ(TutorialManager::CurrentCheckPoint(), 0);
  // Five check points come before stage 2, so the step is 7; resuming opens a step and completes
  // none.
  EXPECT_THAT(steps, ElementsAre(Step{"Analytics.StartTutorialStage", 5 + 0 + 2}));
  EXPECT_THAT(TutorialEvents(), ElementsAre("Tutorial.StartTutorialStage"));
  EXPECT_TRUE(DataManager::AnalyticsData().TutorialStarted);
  EXPECT_TRUE(TutorialManager::IsTutorialNow());
}

TEST_F(TutorialManagerTest, ACheckPointClosesItsStepAndOpensTheNext) {
  StartAtSavedStage(2);
  // The first check point closes step 7 and opens step 8; that is forgotten, so the next one is
  // seen closing 8.
  GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  Forget();
  GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  EXPECT_THAT(steps, ElementsAre(Step{"Analytics.CompleteTutorialStage", 8}, Step{"Analytics.StartTutorialStage", 9}));
  EXPECT_EQ(TutorialManager::CurrentCheckPoint(), 2);
}

TEST_F(TutorialManagerTest, CompletingAStageSavesItAndStartsTheNextOne) {
  StartAtSavedStage(0);
  for (int i = 0; i < 3; ++i) GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  // Read before the completion, since the starting value comes from the player data and just the
  // increase is checked.
  const int progressBefore = DataManager::PlayerData().LocationProgress.front().Progress;
  Forget();
  // Saving, the jump score and the start of the next stage all happen inside this call; no frame
  // is run before the checks.
  GEMP::Emit(EventType::Tutorial::TutorialComplete);
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 1);
  EXPECT_EQ(DataManager::PlayerData().LocationProgress.front().Progress, progressBefore + 1);
  EXPECT_THAT(TutorialEvents(), ElementsAre("Tutorial.TutorialComplete", "Achievement.JumpScoreCalculated",
                                            "Tutorial.StartTutorialStage"));
  // The finished stage's last step, then the first step of the next.
  EXPECT_THAT(steps, ElementsAre(Step{"Analytics.CompleteTutorialStage", 3}, Step{"Analytics.StartTutorialStage", 4}));
  EXPECT_EQ(TutorialManager::CurrentStage(), 1);
  EXPECT_EQ(TutorialManager::CurrentCheckPoint(), 0);
  EXPECT_EQ(TutorialManager::CurrentTutorialStageData()->Id, 1);
}

TEST_F(TutorialManagerTest, CompletingTheLastStageEndsTheTutorialWithoutStartingAnotherStage) {
  StartAtSavedStage(2);
  for (int i = 0; i < 4; ++i) GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  Forget();
  GEMP::Emit(EventType::Tutorial::TutorialComplete);
  EXPECT_THAT(TutorialEvents(), ElementsAre("Tutorial.TutorialComplete", "Achievement.JumpScoreCalculated",
                                            "Tutorial.AllTutorialStageCompleted"));
  // The last step is 5 + 2 + 4 = 11, and no start follows, as there is no stage left to open.
  EXPECT_THAT(steps, ElementsAre(Step{"Analytics.CompleteTutorialStage", 11}));
  EXPECT_FALSE(TutorialManager::CurrentTutorialStageData().has_value());
  // One past the last Id, which marks the tutorial as finished in the saved data.
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 3);
  EXPECT_FALSE(TutorialManager::IsTutorialNow());
  // A stray completion after the end changes nothing more.
  Forget();
  GEMP::Emit(EventType::Tutorial::TutorialComplete);
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_EQ(DataManager::PlayerData().TutorialStage, 3);
}

TEST_F(TutorialManagerTest, AGlobalDestroyTakesItOffTheBusAndOutOfTheScene) {
  StartAtSavedStage(1);
  GEMP::Emit(EventType::Destroy::Global);
  Frames(1);
  // The check point is static and can be read after the object is gone; a handler still on the bus
  // would raise it to 1.
  GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  EXPECT_EQ(TutorialManager::CurrentCheckPoint(), 0);
  EXPECT_EQ(scene.FindObject("TutorialManager"), nullptr);
  // The object no longer exists, so the fixture must not keep its address.
  managerObject = nullptr;
  for (const Line& line : lines) EXPECT_EQ(line.text.find("double"), std::string::npos) << line.text;
}

TEST(TutorialCheckPointTest, TheConfirmationButtonSaysGoodUnlessTheCheckPointNamesItsOwnLabel) {
  // The pairs deduce to two character pointers each, which lets literals of different lengths
  // share one list.
  for (const auto& [configured, shown] : {std::pair{"", "Good"}, std::pair{"Let's go!", "Let's go!"}}) {
    TutorialCheckPoint checkPoint;
    checkPoint.GoodButtonText = configured;
    EXPECT_EQ(checkPoint.GoodButtonTextValue(), shown);
  }
}
