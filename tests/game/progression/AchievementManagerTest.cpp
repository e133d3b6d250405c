/*
 * Drives an AchievementManager through bus events and checks three results: the player record, the
 * manager's static queries and the ordered list of emitted events. Tune replaces the shipped
 * ladders and requirements with short ones, and SetUp marks today as the last day played so that
 * day counting stays quiet. Starting scores, levels and progress are written into the record
 * before Create, because the manager does its day check and its split into locked and unlocked
 * items while it is being created. Tests that look at only one action clear the emitted list and
 * call ForgetSaves just before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/NewAchievementMessage.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/AchievementManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;
using Step = std::pair<AchievementType, int>;  // a NewAchievement: (type, step index)

constexpr AchievementType CurrentKill = AchievementType::CurrentKill;
constexpr AchievementType TotalKill = AchievementType::TotalKill;
constexpr AchievementType CurrentJump = AchievementType::CurrentJump;
constexpr AchievementType TotalJump = AchievementType::TotalJump;
constexpr AchievementType DayRunsInRow = AchievementType::DayRunsInRow;

// The position in `levels` is the step index: in {10, 25}, step 0 is passed at 10 and step 1 at
// 25.
nlohmann::json Ladder(AchievementType type, std::vector<int> levels) {
  return {{"Type", static_cast<int>(type)}, {"Levels", levels}, {"Name", "ladder"}, {"Description", ""}};
}

// Short ladders; skins 0 (owned), 1 (TotalJump step 1), 2 (CurrentKill step 0) and 3 (DayRunsInRow
// step 1); locations 0 (open), 1 and 2 (both: level 3 in Base).
class AchievementManagerTest : public ProgressionTest {
 protected:
  // The base SetUp calls this before it writes data.json and loads it, so a later change to
  // `config` would have no effect.
  void Tune(nlohmann::json& config) override {
    config["AchievementsList"] = nlohmann::json::array({
        Ladder(CurrentKill, {1, 4}), Ladder(TotalKill, {3, 5}), Ladder(CurrentJump, {10, 25}),
        Ladder(TotalJump, {10, 20, 30}), Ladder(DayRunsInRow, {1, 4, 5}), Ladder(AchievementType::OpenZone, {1}),
    });
    auto& skins = config["DiceCustomize"];
    // Keeps ids 0 to 3 and needs at least four shipped skins; id 4 then serves as an unknown skin.
    skins.erase(skins.begin() + 4, skins.end());
    const std::pair<AchievementType, int> requirements[] = {{TotalJump, 1}, {CurrentKill, 0}, {DayRunsInRow, 1}};
    for (int i = 1; i <= 3; ++i) {
      // Skin 0 gets no requirement, hence the shift by one: skin 3 takes requirements[2], step 1
      // of DayRunsInRow.
      const auto& [type, level] = requirements[i - 1];
      skins[i]["Requirement"] = nlohmann::json::array({{{"Type", static_cast<int>(type)}, {"Level", level}}});
    }
    // Both locations get the same condition, so a single win can open two at once and show the
    // order of their announcements.
    for (int i = 1; i <= 2; ++i) {
      config["Locations"][i]["Requirement"] = nlohmann::json::array({{{"Id", 0}, {"Level", 3}}});
    }
  }

  void SetUp() override {
    // The base must run first, since it loads the data that player() returns.
    ProgressionTest::SetUp();
    player().LastDayWhenGameRuns = clock.Today();  // no day logic unless a test asks for it
  }

  // A level is the number of steps already passed, which is also the index of the next one: after
  // step 0 it is 1. The reference lets tests write the record directly, without events or a save.
  static int& LevelOf(AchievementType type) { return player().AchievementLevel[static_cast<std::size_t>(type)]; }
  static int& ScoreOf(AchievementType type) { return player().AchievementScore[static_cast<std::size_t>(type)]; }

  // Selects by payload type rather than event name; events with another payload yield no record
  // and are skipped.
  std::vector<Step> Steps() const {
    std::vector<Step> steps;
    for (const auto& e : emitted) {
      if (const auto* m = e.payload.Record<NewAchievementMessage>()) steps.emplace_back(m->Type, m->Level);
    }
    return steps;
  }

  // Sends separate events instead of one with an amount, so `times` is also the number of
  // threshold checks the manager gets to make.
  static void Emit(EventValue event, int times = 1) {
    for (int i = 0; i < times; ++i) GEMP::Emit(event);
  }

  // Keeps the list's own order, so ElementsAre on the result also checks the sorting.
  template <class List>
  static std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const auto& item : list) ids.push_back(item.Id);
    return ids;
  }
};

TEST_F(AchievementManagerTest, RunJumpsClimbTheLadderOnceAtEachThresholdAndKeepTheBestRun) {
  Create<AchievementManager>();
  // One jump short of the first threshold, 10.
  Emit(EventType::Achievement::AddJumpScore, 9);
  EXPECT_THAT(Steps(), IsEmpty());

  Emit(EventType::Achievement::AddJumpScore);
  EXPECT_THAT(Steps(), ElementsAre(Step{CurrentJump, 0}));
  EXPECT_EQ(LevelOf(CurrentJump), 1);
  EXPECT_EQ(ScoreOf(CurrentJump), 10);

  // The run goes from 10 to 30 and passes 25 on the way; the five jumps after that must not
  // announce step 1 again.
  Emit(EventType::Achievement::AddJumpScore, 20);
  EXPECT_THAT(Steps(), ElementsAre(Step{CurrentJump, 0}, Step{CurrentJump, 1}));
  EXPECT_EQ(LevelOf(CurrentJump), 2);
  EXPECT_EQ(AchievementManager::CurrentJumpScore(), 30);
}

// The level still shows the old step while the announcement is handled.
TEST_F(AchievementManagerTest, TheAnnouncementComesBeforeTheLevelIsRaised) {
  Create<AchievementManager>();
  std::vector<int> levelsSeen;
  // The lambda holds a reference to a local vector. TearDown removes the observer before it
  // destroys the manager, so nothing calls the lambda once the vector is gone.
  GEMP::SetEmitObserver([&](EventValue event, const Payload&) {
    if (event == EventValue(EventType::Achievement::NewAchievement)) levelsSeen.push_back(LevelOf(CurrentJump));
  });
  Emit(EventType::Achievement::AddJumpScore, 10);
  EXPECT_THAT(levelsSeen, ElementsAre(0));
}

TEST_F(AchievementManagerTest, AKillCountsForTheRunAndTheTotalAndChecksTheRunLadderFirst) {
  // One short of TotalKill's first threshold, so a single kill passes step 0 of both ladders (1
  // and 3) and their order becomes visible.
  ScoreOf(TotalKill) = 2;
  Create<AchievementManager>();
  Emit(EventType::Achievement::AddKillScore);

  EXPECT_EQ(AchievementManager::CurrentKillScore(), 1);
  EXPECT_EQ(ScoreOf(TotalKill), 3);
  EXPECT_THAT(Steps(), ElementsAre(Step{CurrentKill, 0}, Step{TotalKill, 0}));
}

// 35 jumps pass three thresholds; each counted event grants one step.
TEST_F(AchievementManagerTest, ATotalPassingSeveralThresholdsClimbsOneStepPerCountedEvent) {
  Create<AchievementManager>();
  Emit(EventType::Achievement::AddJumpScore, 35);
  // The 35 run jumps have announced CurrentJump steps of their own; dropping them leaves just the
  // TotalJump steps to compare.
  emitted.clear();
  ForgetSaves();

  // Moves the run's 35 jumps into the total and resets the run to 0. Thresholds 10, 20 and 30 are
  // all passed, yet this event grants step 0 alone.
  Emit(EventType::Achievement::JumpScoreCalculated);
  EXPECT_EQ(ScoreOf(TotalJump), 35);
  EXPECT_EQ(AchievementManager::CurrentJumpScore(), 0);
  EXPECT_TRUE(Saved());
  EXPECT_THAT(Steps(), ElementsAre(Step{TotalJump, 0}));

  // The run is empty now, so the total stays at 35 while two of these events grant steps 1 and 2.
  // The last one finds the ladder finished and grants nothing.
  Emit(EventType::Achievement::JumpScoreCalculated, 3);
  EXPECT_THAT(Steps(), ElementsAre(Step{TotalJump, 0}, Step{TotalJump, 1}, Step{TotalJump, 2}));
  EXPECT_EQ(LevelOf(TotalJump), 3);
  EXPECT_EQ(ScoreOf(TotalJump), 35);
}

// One start of the game: the streak and last day found in the record, and the streak and steps
// expected afterwards. The offset is ignored when neverPlayed is set.
struct DayCase {
  const char* what;
  int lastDayOffset;  // days from today; absent: never played
  bool neverPlayed;
  int streakBefore;
  int streakAfter;
  std::vector<Step> steps;
};

TEST_F(AchievementManagerTest, DaysInARowCountOnTheDayAfterAndBreakOtherwise) {
  // Only a gap of exactly one day extends the streak, here from 3 to 4, which is the threshold of
  // step 1. A longer gap or a last day in the future resets it to 0.
  const DayCase cases[] = {
      {"yesterday", -1, false, 3, 4, {{DayRunsInRow, 1}}},
      {"two days ago", -2, false, 3, 0, {}},
      {"clock set back a day", 1, false, 3, 0, {}},
      {"first run", 0, true, 0, 0, {}},
  };
  clock.now = 1'750'026'600;  // 2025-06-15 22:30 UTC: 01:30 on the 16th three hours east
  clock.utcOffset = 3 * 3600;
  const year_month_day today{std::chrono::year{2025}, std::chrono::June, std::chrono::day{16}};
  // Guards the premise: the UTC date is still the 15th, so counting by UTC days would give
  // different results below.
  ASSERT_EQ(clock.Today(), today);
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Going through sys_days makes the day arithmetic hold across month ends as well; the empty
    // date stands for no earlier run.
    player().LastDayWhenGameRuns = c.neverPlayed ? year_month_day{} : year_month_day{sys_days{today} + days{c.lastDayOffset}};
    ScoreOf(DayRunsInRow) = c.streakBefore;
    // Step 0 counts as passed, so a streak of 4 announces step 1 and nothing before it.
    LevelOf(DayRunsInRow) = 1;
    ForgetSaves();
    emitted.clear();

    // Creation alone runs the day check; no event is needed.
    auto& manager = Create<AchievementManager>();

    EXPECT_EQ(ScoreOf(DayRunsInRow), c.streakAfter);
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(player().LastDayWhenGameRuns, today);
    // Local midnight of the 16th: midnight UTC of that date, 1'750'032'000, less the offset of
    // 10'800 seconds.
    EXPECT_EQ(player().LastDayWhenGameRunsTimeStamp, 1'750'021'200);  // 2025-06-15 21:00 UTC
    EXPECT_TRUE(Saved());
    // Completion is announced last, after any step the new day has earned.
    EXPECT_EQ(emitted.back().event, "Achievement.AchievementManagerInitializationComplete");
    // The manager has to go before the next case, or two of them would listen to the same bus.
    scene.Destroy(&manager.gameObject());
    scene.Step(0);
  }
}

TEST_F(AchievementManagerTest, ASecondStartOnTheSameDayChangesAndSavesNothing) {
  ScoreOf(DayRunsInRow) = 3;
  // An arbitrary marker: if it survives, the day's timestamp was not written again. SetUp has
  // already set the last day to today.
  player().LastDayWhenGameRunsTimeStamp = 123;
  ForgetSaves();
  Create<AchievementManager>();
  EXPECT_EQ(ScoreOf(DayRunsInRow), 3);
  EXPECT_EQ(player().LastDayWhenGameRunsTimeStamp, 123);
  EXPECT_FALSE(Saved());
  EXPECT_THAT(Names(), ElementsAre("Achievement.AchievementManagerInitializationComplete"));
}

TEST_F(AchievementManagerTest, SkinsSplitByOwnershipOrMetRequirements) {
  player().BuyedCustomize = {0, 3};  // 3 is owned although its ladder is not there yet
  LevelOf(CurrentKill) = 1;          // meets skin 2
  LevelOf(TotalJump) = 1;            // not enough for skin 1
  Create<AchievementManager>();
  // Ownership or a met requirement is enough on its own: 3 is owned, 2 has passed its step.
  EXPECT_THAT(Ids(AchievementManager::UnlockedDiceCustomize()), ElementsAre(0, 2, 3));
  EXPECT_THAT(Ids(AchievementManager::LockedDiceCustomize()), ElementsAre(1));
}

// Skin 1 names step 1 of TotalJump: it needs level 2.
TEST_F(AchievementManagerTest, ASkinBecomesAvailableWhenItsStepIsPassedNotReached) {
  LevelOf(TotalJump) = 1;
  // With level 1 the next threshold is 20, and the five jumps below bring the total from 15 to
  // exactly that.
  ScoreOf(TotalJump) = 15;
  Create<AchievementManager>();
  Emit(EventType::Achievement::AddJumpScore, 5);
  emitted.clear();

  Emit(EventType::Achievement::JumpScoreCalculated);

  EXPECT_THAT(Names(), ElementsAre("Achievement.JumpScoreCalculated", "Achievement.NewAchievement",
                                   "Analytics.UnlockAchievement"));
  EXPECT_EQ(Only<EventAnalytics_Message>("Analytics.UnlockAchievement").AchievementId, 1);
  EXPECT_THAT(Ids(AchievementManager::UnlockedDiceCustomize()), ElementsAre(0, 1));
  EXPECT_THAT(Ids(AchievementManager::LockedDiceCustomize()), ElementsAre(2, 3));
  EXPECT_THAT(player().BuyedCustomize, ElementsAre(0)) << "available is not owned";
}

// Both locations ask for level 3 in Base: the second win there (progress 2) opens them.
TEST_F(AchievementManagerTest, TheWinThatCompletesARequirementUnlocksInTheSameEvent) {
  player().LocationProgress[0].Progress = 1;
  Create<AchievementManager>();
  EXPECT_THAT(Ids(AchievementManager::LockedLocations()), ElementsAre(1, 2));
  emitted.clear();
  ForgetSaves();

  Emit(EventType::Game::PlayerWin);

  EXPECT_EQ(player().LocationProgress[0].Progress, 2);
  EXPECT_TRUE(Saved());
  // The event that causes the others is recorded first, then each location in id order with its
  // announcement ahead of its analytics.
  EXPECT_THAT(Names(), ElementsAre("Game.PlayerWin", "Achievement.LocationUnlocked", "Analytics.UnlockLocations",
                                   "Achievement.LocationUnlocked", "Analytics.UnlockLocations"));
  EXPECT_EQ(emitted[1].payload.As<int>(), 1);
  EXPECT_EQ(emitted[2].payload.Record<EventAnalytics_Message>()->LocationId, 1);
  EXPECT_EQ(emitted[3].payload.As<int>(), 2);
  EXPECT_THAT(Ids(AchievementManager::UnlockedLocations()), ElementsAre(0, 1, 2));
  EXPECT_THAT(AchievementManager::LockedLocations(), IsEmpty());
  EXPECT_TRUE(AchievementManager::Locations()[2].Unlocked);
}

// One win gives progress 1, which counts as level 2 and falls short of the required 3.
TEST_F(AchievementManagerTest, AWinShortOfTheRequirementKeepsTheLocationLocked) {
  Create<AchievementManager>();
  emitted.clear();
  Emit(EventType::Game::PlayerWin);
  EXPECT_EQ(player().LocationProgress[0].Progress, 1);
  EXPECT_THAT(Names(), ElementsAre("Game.PlayerWin"));
  EXPECT_FALSE(AchievementManager::Locations()[1].Unlocked);
}

TEST_F(AchievementManagerTest, OnlyAnAvailableLocationCanBeChosen) {
  // Written before Create, so the split made at creation already finds both locations open without
  // a win.
  player().LocationProgress[0].Progress = 2;
  player().CurrentLocationIndex = 0;
  Create<AchievementManager>();
  EXPECT_THAT(Ids(AchievementManager::UnlockedLocations()), ElementsAre(0, 1, 2));

  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(2, true));
  EXPECT_EQ(player().CurrentLocationIndex, 2);
  EXPECT_EQ(player().CurrentLocation.Id, 2);
  EXPECT_EQ(player().CurrentLocation.Name, DataManager::BaseData().Locations[2].Name);

  // No location has id 7, so the request is ignored and the earlier choice stands.
  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(7, true));
  EXPECT_EQ(player().CurrentLocationIndex, 2);
}

TEST_F(AchievementManagerTest, ALockedLocationIsNotChosen) {
  Create<AchievementManager>();
  ForgetSaves();
  GEMP::Emit(EventType::Achievement::SelectNewLocation, IEventSelectNewLocation_Message(1, true));
  EXPECT_EQ(player().CurrentLocationIndex, 0);
  EXPECT_FALSE(Saved());
}

TEST_F(AchievementManagerTest, ChoosingASkinStoresItsIdAndRecord) {
  Create<AchievementManager>();
  ForgetSaves();
  // Skin 2 is still locked in this setup and the choice is stored all the same, whereas a locked
  // location is refused.
  GEMP::Emit(EventType::Achievement::SelectNewCustomize, 2);
  EXPECT_EQ(player().CurrentDiceCustomizeIndex, 2);
  EXPECT_EQ(player().CurrentDiceCustomize.PrefabNamePrefix, DataManager::BaseData().DiceCustomize[2].PrefabNamePrefix);
  EXPECT_TRUE(Saved());

  GEMP::Emit(EventType::Achievement::SelectNewCustomize, 4);
  EXPECT_EQ(player().CurrentDiceCustomizeIndex, 2);
}

TEST_F(AchievementManagerTest, ALossKeepsTheRunsBestsAndTryAgainStartsANewRun) {
  // The jump best of 5 is beaten by 7, while the kill best of 3 stands against 2, so both outcomes
  // of the comparison are covered.
  ScoreOf(CurrentJump) = 5;
  ScoreOf(CurrentKill) = 3;
  Create<AchievementManager>();
  Emit(EventType::Achievement::AddJumpScore, 7);
  Emit(EventType::Achievement::AddKillScore, 2);
  ForgetSaves();

  Emit(EventType::Game::PlayerLose);
  EXPECT_EQ(ScoreOf(CurrentJump), 7);
  EXPECT_EQ(ScoreOf(CurrentKill), 3);
  EXPECT_TRUE(Saved());

  Emit(EventType::Game::TryAgain);
  EXPECT_EQ(AchievementManager::CurrentJumpScore(), 0);
  EXPECT_EQ(AchievementManager::CurrentKillScore(), 0);
}

TEST_F(AchievementManagerTest, ATutorialStageBoundaryEndsTheRun) {
  ScoreOf(TotalJump) = 4;
  Create<AchievementManager>();
  Emit(EventType::Achievement::AddJumpScore, 6);
  Emit(EventType::Achievement::AddKillScore);

  // Does the work of a finished run in one event: 4 + 6 jumps go into the total, the best becomes
  // 6 and both counters restart.
  Emit(EventType::Tutorial::StartTutorialStage);
  EXPECT_EQ(ScoreOf(TotalJump), 10);
  EXPECT_EQ(ScoreOf(CurrentJump), 6);
  EXPECT_EQ(AchievementManager::CurrentJumpScore(), 0);
  EXPECT_EQ(AchievementManager::CurrentKillScore(), 0);

  // The total ends at 12 because just the two new jumps are added; without the reset above, the
  // first six would count twice.
  Emit(EventType::Achievement::AddJumpScore, 2);
  Emit(EventType::Tutorial::AllTutorialStageCompleted);
  EXPECT_EQ(ScoreOf(TotalJump), 12);
}

TEST_F(AchievementManagerTest, PausingSavesTheRecord) {
  Create<AchievementManager>();
  ForgetSaves();
  // False means the application resumes, which must not save.
  scene.ApplicationPause(false);
  EXPECT_FALSE(Saved());
  scene.ApplicationPause(true);
  EXPECT_TRUE(Saved());
}

}  // namespace
