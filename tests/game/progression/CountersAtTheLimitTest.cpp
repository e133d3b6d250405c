/*
 * Puts saved counters at the int limit, makes the game count once more and expects the limit to
 * stand. The first test runs a table of cases, each with a fresh player record and its own pair of
 * managers, which change the record in answer to bus events. The second checks that locations
 * opened by progress stay open when that progress can't grow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/AchievementManager.h"
#include "progression/UpgradeManager.h"

namespace {

// One more than this overflows a signed int, which is undefined in C++ and in practice tends to
// turn negative.
constexpr int kMax = std::numeric_limits<int>::max();

using CountersAtTheLimitTest = ProgressionTest;

// Returns a reference into the saved record, so a case can set the counter and later read the same
// slot.
int& ScoreOf(AchievementType type) {
  return DataManager::PlayerData().AchievementScore[static_cast<std::size_t>(type)];
}
int& UpgradeLevel(Upgrade upgrade) {
  return DataManager::PlayerData().UpgradeLevels[static_cast<std::size_t>(upgrade)];
}
// Follows CurrentLocationIndex, so it reads the entry of the location being played.
int& CurrentProgress() {
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  return player.LocationProgress[static_cast<std::size_t>(player.CurrentLocationIndex)].Progress;
}

// A saved counter already at the int limit, the play that counts it once more, and the value
// that must still read the limit afterwards.
struct LimitCase {
  const char* counter;
  std::function<void()> atLimit;  // before the managers are created
  std::function<void()> count;
  std::function<int()> value;
};

TEST_F(CountersAtTheLimitTest, SavedCountersStopAtTheLimitInsteadOfWrapping) {
  // Wraps the event in a callable, so that it is sent when the case runs and not while the table
  // is being built.
  const auto emit = [](EventValue event) { return [event] { GEMP::Emit(event); }; };
  const LimitCase cases[] = {
      {"TotalKill", [] { ScoreOf(AchievementType::TotalKill) = kMax; }, emit(EventType::Achievement::AddKillScore),
       [] { return ScoreOf(AchievementType::TotalKill); }},
      {"TotalJump after a run", [] { ScoreOf(AchievementType::TotalJump) = kMax; },
       [] {
         // Takes two events: the jump itself, then the one that closes the run. The tutorial case
         // closes with the start of a stage instead.
         GEMP::Emit(EventType::Achievement::AddJumpScore);
         GEMP::Emit(EventType::Achievement::JumpScoreCalculated);
       },
       [] { return ScoreOf(AchievementType::TotalJump); }},
      {"TotalJump after a tutorial stage", [] { ScoreOf(AchievementType::TotalJump) = kMax; },
       [] {
         GEMP::Emit(EventType::Achievement::AddJumpScore);
         GEMP::Emit(EventType::Tutorial::StartTutorialStage);
       },
       [] { return ScoreOf(AchievementType::TotalJump); }},
      {"DayRunsInRow",
       [] {
         ScoreOf(AchievementType::DayRunsInRow) = kMax;
         // With yesterday as the last day played, today continues the row. The count step is empty
         // because creating the AchievementManager already counts the day.
         DataManager::PlayerData().LastDayWhenGameRuns =
             std::chrono::sys_days{WallClock::Current().Today()} - std::chrono::days{1};
       },
       [] {}, [] { return ScoreOf(AchievementType::DayRunsInRow); }},
      {"Progress", [] { CurrentProgress() = kMax; }, emit(EventType::Game::PlayerWin),
       [] { return CurrentProgress(); }},
      {"upgrade level granted for an advertisement", [] { UpgradeLevel(Upgrade::BuffTime) = kMax; },
       [] {
         // This grant takes the upgrade as a plain int, while the purchase below takes the enum.
         GEMP::Emit(EventType::Upgrade::UpgradeLevelUpAD,
                    UpgradeLevelUpAD_Message(static_cast<int>(Upgrade::BuffTime)));
       },
       [] { return UpgradeLevel(Upgrade::BuffTime); }},
      {"upgrade level bought", [] { UpgradeLevel(Upgrade::Level) = kMax; },
       [] { GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(Upgrade::Level)); },
       [] { return UpgradeLevel(Upgrade::Level); }},
      // The top level has nothing more to sell, so the purchase must not take the money either.
      {"balance offered for a level past the top", [] { UpgradeLevel(Upgrade::Level) = kMax; },
       [] { GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(Upgrade::Level)); },
       [] { return Balance(); }},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.counter);
    player() = PlayerPrefsDataObject::Fresh(DataManager::BaseData());
    // A balance at the limit lets the last case share the check against kMax: if the purchase took
    // any money, it would read lower.
    ResourceManager::AddResourceByType(ResourceType::MONEY, kMax, false);
    // Has to come before the managers are created, since the day count happens during their
    // creation.
    c.atLimit();
    auto& achievements = Create<AchievementManager>();
    auto& upgrades = Create<UpgradeManager>();

    c.count();

    EXPECT_EQ(c.value(), kMax);
    // Both managers must be gone before the next case, or two of each would listen and count the
    // same event twice.
    scene.Destroy(&achievements.gameObject());
    scene.Destroy(&upgrades.gameObject());
    scene.Step(0);
  }
}

// Progress that wrapped negative would lock again every location it had opened.
TEST_F(CountersAtTheLimitTest, ProgressAtTheLimitKeepsTheLocationsItOpened) {
  for (LocationProgress& entry : DataManager::PlayerData().LocationProgress) entry.Progress = kMax;
  // Created after the progress is set, because the manager works out its location lists from the
  // record at that point.
  Create<AchievementManager>();
  EXPECT_TRUE(AchievementManager::LockedLocations().empty());
  // The win counts towards the current location, entry 0, whose progress is already full.
  GEMP::Emit(EventType::Game::PlayerWin);
  EXPECT_TRUE(AchievementManager::LockedLocations().empty());
  EXPECT_EQ(DataManager::PlayerData().LocationProgress[0].Progress, kMax);

  // The manager's location lists outlive it: leave them as a fresh record opens them.
  for (LocationProgress& entry : DataManager::PlayerData().LocationProgress) entry.Progress = 0;
  Create<AchievementManager>();
}

}  // namespace
