/*
 * Counts jumps, kills, days in a row and wins, and turns them into achievement levels, unlocked
 * skins and unlocked locations. Game events raise run counters or saved scores,
 * CheckAchieveForNextLevel compares a score with the next step of its ladder, and a level gained
 * there leads on to the skin check. Locations are checked against stored progress after a win.
 * Levels, scores and progress live in the player data and are written out by Save. Awake must
 * split the skins and locations into locked and unlocked lists before the later checks walk them.
 */
#include "progression/AchievementManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/SaturatingAdd.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/IEventSelectNewLocation_Message.h"
#include "core/messages/NewAchievementMessage.h"
#include "data/DataManager.h"
#include "progression/WallClock.h"

namespace {

void Warn(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}

bool IsDayAfter(std::chrono::year_month_day earlier, std::chrono::year_month_day later) {
  // A date that is not a real calendar day can neither continue a streak nor be continued.
  // Comparing as day counts handles month and year ends, so 31 January is followed by 1 February.
  if (!earlier.ok() || !later.ok()) return false;
  return std::chrono::sys_days{earlier} + std::chrono::days{1} == std::chrono::sys_days{later};
}

void CountOneMore(int& counter) { counter = SaturatingAdd(counter, 1); }

bool IsRunScoped(AchievementType type) {
  return type == AchievementType::CurrentKill || type == AchievementType::CurrentJump;
}

}  // namespace

PlayerPrefsDataObject& AchievementManager::player() { return DataManager::PlayerData(); }

// A damaged save may hold short lists; every type keeps its slot.
int& AchievementManager::LevelOf(AchievementType type) {
  auto& levels = player().AchievementLevel;
  // The returned reference points into this vector, so it must not be kept across anything that
  // resizes or replaces the list.
  if (levels.size() < kAchievementTypeCount) levels.resize(kAchievementTypeCount, 0);
  return levels[static_cast<std::size_t>(type)];
}

int& AchievementManager::ScoreOf(AchievementType type) {
  auto& scores = player().AchievementScore;
  if (scores.size() < kAchievementTypeCount) scores.resize(kAchievementTypeCount, 0);
  return scores[static_cast<std::size_t>(type)];
}

int AchievementManager::ComparedScore(AchievementType type) {
  // Run-scoped types are measured by the run in progress, since their saved score holds the best
  // run instead. Other types use the saved score directly.
  switch (type) {
    case AchievementType::CurrentKill:
      return currentKillScore_();
    case AchievementType::CurrentJump:
      return currentJumpScore_();
    default:
      return ScoreOf(type);
  }
}

int AchievementManager::TotalJumpScore() { return ScoreOf(AchievementType::TotalJump); }

const std::vector<DiceCustomize>& AchievementManager::DiceCustomize() { return DataManager::BaseData().DiceCustomize; }

bool AchievementManager::SkinRequirementsMet(const ::DiceCustomize& skin) {
  return std::all_of(skin.Requirement.begin(), skin.Requirement.end(), [](const CustomizeRequirement& requirement) {
    // A level counts the ladder steps already passed, while a requirement names a step from zero:
    // step 2 is met once the level is 3. IsDefined comes first because LevelOf uses the type as an
    // index. A skin with no requirements passes.
    return IsDefined(requirement.Type) && LevelOf(requirement.Type) > requirement.Level;
  });
}

bool AchievementManager::LocationRequirementsMet(Location& location) {
  const auto& progress = player().LocationProgress;
  location.Unlocked =
      std::all_of(location.Requirement.begin(), location.Requirement.end(), [&](const LocationRequirement& requirement) {
        // A negative id turns into a huge unsigned position and fails the bounds test, so it
        // counts as an unmet requirement.
        const auto position = static_cast<std::size_t>(requirement.Id);
        // The stored progress counts from zero, so a progress of 2 satisfies a requirement of
        // level 3.
        return position < progress.size() && SaturatingAdd(progress[position].Progress, 1) >= requirement.Level;
      });
  return location.Unlocked;
}

void AchievementManager::Awake() {
  subscription_.Subscribe(this);
  // The lists must be split before CountDaysInRow, which can raise a level and so walk the locked
  // skins. The completion event goes last, so its listeners find the lists filled and the run
  // counters at zero.
  SplitSkins();
  SplitLocations();
  currentJumpScore_() = 0;
  currentKillScore_() = 0;
  CountDaysInRow();
  GEMP::Emit(EventType::Achievement::AchievementManagerInitializationComplete);
}

void AchievementManager::OnDestroy() { Dispose(); }

void AchievementManager::Dispose() { subscription_.Cancel(); }

void AchievementManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void AchievementManager::OnApplicationQuit() { Save(); }

void AchievementManager::Save() { DataManager::SavePlayerData(); }

void AchievementManager::SplitSkins() {
  unlockedDiceCustomize_().clear();
  lockedDiceCustomize_().clear();
  for (const ::DiceCustomize& skin : DiceCustomize()) {
    const bool available = skin.Unlocked(player().BuyedCustomize) || SkinRequirementsMet(skin);
    (available ? unlockedDiceCustomize_() : lockedDiceCustomize_()).push_back(skin);
  }
}

void AchievementManager::SplitLocations() {
  locations_() = DataManager::BaseData().Locations;
  unlockedLocations_().clear();
  lockedLocations_().clear();
  for (Location& location : locations_()) {
    // LocationRequirementsMet also writes its result into the element, so the entry pushed below
    // already carries the right Unlocked flag.
    const bool open = location.Unlocked || LocationRequirementsMet(location);
    (open ? unlockedLocations_() : lockedLocations_()).push_back(location);
  }
}

// A date before the last one (a clock set back) breaks the streak like a missed day.
void AchievementManager::CountDaysInRow() {
  const WallClock& clock = WallClock::Current();
  const std::chrono::year_month_day today = clock.Today();
  PlayerPrefsDataObject& record = player();
  // Starting again on the same day neither extends the streak nor resets it.
  if (record.LastDayWhenGameRuns == today) return;
  if (IsDayAfter(record.LastDayWhenGameRuns, today)) {
    CountOneMore(ScoreOf(AchievementType::DayRunsInRow));
    CheckAchieveForNextLevel(AchievementType::DayRunsInRow);
  } else {
    // The first day of a streak scores 0, so runs on three successive days score 0, 1 and 2.
    ScoreOf(AchievementType::DayRunsInRow) = 0;
  }
  record.LastDayWhenGameRuns = today;
  record.LastDayWhenGameRunsTimeStamp = clock.LocalMidnight(today);
  Save();
}

void AchievementManager::CheckAchieveForNextLevel(AchievementType type) {
  const auto& ladders = DataManager::BaseData().AchievementsList;
  const auto index = static_cast<std::size_t>(type);
  if (!IsDefined(type) || index >= ladders.size()) return;
  const std::vector<int>& steps = ladders[index].Levels;
  const int reached = LevelOf(type);
  // A finished ladder has no next step to index, so its type stops here.
  if (reached < 0 || reached >= static_cast<int>(steps.size())) return;
  const int score = ComparedScore(type);
  // One call climbs at most one step. With steps 10 and 50, a score of 60 takes level 0 to 1, and
  // level 2 has to wait for another call.
  if (score < steps[static_cast<std::size_t>(reached)]) return;
  NewAchievementMessage message;
  message.Type = type;
  message.Level = reached;
  GEMP::Emit(EventType::Achievement::NewAchievement, message);
  // Listeners of the event above still read the old level. It has to be raised before
  // CheckSkinsAvailability, which reads it to test the requirements.
  LevelOf(type) = reached + 1;
  // A best run is never lowered, even by a ladder that lagged behind it.
  if (type != AchievementType::OpenZone) ScoreOf(type) = IsRunScoped(type) ? std::max(ScoreOf(type), score) : score;
  CheckSkinsAvailability();
  Save();
}

void AchievementManager::CheckCurrentScoreForNewRecord() {
  // Records are only ever raised here, and the run counters are left alone, so callers that end a
  // run must clear them afterwards.
  bool changed = false;
  if (currentJumpScore_() > ScoreOf(AchievementType::CurrentJump)) {
    ScoreOf(AchievementType::CurrentJump) = currentJumpScore_();
    changed = true;
  }
  if (currentKillScore_() > ScoreOf(AchievementType::CurrentKill)) {
    ScoreOf(AchievementType::CurrentKill) = currentKillScore_();
    changed = true;
  }
  if (changed) Save();
}

// One skin at a time, so that a listener of the announcement sees the lists as they stand.
void AchievementManager::CheckSkinsAvailability() {
  for (std::size_t i = 0; i < lockedDiceCustomize_().size();) {
    if (!SkinRequirementsMet(lockedDiceCustomize_()[i])) {
      ++i;
      continue;
    }
    unlockedDiceCustomize_().push_back(lockedDiceCustomize_()[i]);
    // Erasing moves the next skin into slot i, so the index stays put on this path. Advancing it
    // would skip that skin.
    lockedDiceCustomize_().erase(lockedDiceCustomize_().begin() + static_cast<std::ptrdiff_t>(i));
    EventAnalytics_Message message;
    message.AchievementId = unlockedDiceCustomize_().back().Id;
    GEMP::Emit(EventType::Analytics::UnlockAchievement, message);
  }
}

void AchievementManager::CheckLocationsUnlock() {
  for (std::size_t i = 0; i < lockedLocations_().size();) {
    const bool met = LocationRequirementsMet(lockedLocations_()[i]);
    // The id is copied out because the locked entry is erased before the messages that need it are
    // sent.
    const int id = lockedLocations_()[i].Id;
    // The split lists hold their own copies of the locations, so the flag has to be carried over
    // to the full list by id.
    for (Location& location : locations_()) {
      if (location.Id == id) location.Unlocked = met;
    }
    if (!met) {
      ++i;
      continue;
    }
    unlockedLocations_().push_back(lockedLocations_()[i]);
    lockedLocations_().erase(lockedLocations_().begin() + static_cast<std::ptrdiff_t>(i));
    GEMP::Emit(EventType::Achievement::LocationUnlocked, id);
    EventAnalytics_Message message;
    message.LocationId = id;
    GEMP::Emit(EventType::Analytics::UnlockLocations, message);
  }
}

void AchievementManager::AddRunJumpsToTotal() {
  // The run counter is not cleared here. Each caller must zero it afterwards, or the same jumps
  // would be added to the total again.
  int& total = ScoreOf(AchievementType::TotalJump);
  total = SaturatingAdd(total, currentJumpScore_());
}

void AchievementManager::AddJumpScore(const Payload& /*data*/) {
  CountOneMore(currentJumpScore_());
  CheckAchieveForNextLevel(AchievementType::CurrentJump);
}

void AchievementManager::AddKillScore(const Payload& /*data*/) {
  CountOneMore(currentKillScore_());
  // Kills reach their total at once, whereas jumps are added only when the run's score is
  // calculated or a tutorial stage begins or ends.
  CountOneMore(ScoreOf(AchievementType::TotalKill));
  CheckAchieveForNextLevel(AchievementType::CurrentKill);
  CheckAchieveForNextLevel(AchievementType::TotalKill);
}

void AchievementManager::JumpScoreCalculated(const Payload& /*data*/) {
  AddRunJumpsToTotal();
  currentJumpScore_() = 0;
  // The check comes after the addition so that this run's jumps can complete a step of the total
  // ladder.
  CheckAchieveForNextLevel(AchievementType::TotalJump);
  Save();
}

// A stage boundary ends a run; the jumps it added to the total are saved with it.
void AchievementManager::StartTutorialStage(const Payload& /*data*/) {
  // Read before the counter is zeroed, because it decides the save below. A new record alone is
  // already saved by CheckCurrentScoreForNewRecord.
  const bool jumped = currentJumpScore_() > 0;
  AddRunJumpsToTotal();
  // Both counters must still hold the run's values here; clearing them first would lose a record.
  CheckCurrentScoreForNewRecord();
  currentJumpScore_() = 0;
  currentKillScore_() = 0;
  if (jumped) Save();
}

void AchievementManager::AllTutorialStageCompleted(const Payload& data) { StartTutorialStage(data); }

void AchievementManager::LoadGame(const Payload& /*data*/) {}
void AchievementManager::LoadingFinish(const Payload& /*data*/) {}
void AchievementManager::LoadingProgress(const Payload& /*data*/) {}
void AchievementManager::PauseGame(const Payload& /*data*/) {}
void AchievementManager::PlayGame(const Payload& /*data*/) {}
void AchievementManager::ContinueGame(const Payload& /*data*/) {}
void AchievementManager::GameProgress(const Payload& /*data*/) {}

void AchievementManager::TryAgainGame(const Payload& /*data*/) {
  // Jumps not yet added to the total are dropped with the run, but its kills stay in their total
  // because they were counted as they happened.
  currentJumpScore_() = 0;
  currentKillScore_() = 0;
}

void AchievementManager::PlayerLoseGame(const Payload& /*data*/) {
  // The run counters survive a loss, so a later JumpScoreCalculated can still add the jumps to the
  // total.
  CheckCurrentScoreForNewRecord();
  Save();
}

// The progress comes first, so the win that completes a requirement unlocks at once.
void AchievementManager::PlayerWinGame(const Payload& /*data*/) {
  CheckCurrentScoreForNewRecord();
  auto& progress = player().LocationProgress;
  const int current = player().CurrentLocationIndex;
  if (current >= 0 && current < static_cast<int>(progress.size())) {
    CountOneMore(progress[static_cast<std::size_t>(current)].Progress);
  } else {
    // A missing entry costs only the progress step; the unlock check and the save still run.
    Warn(fmt::format("AchievementManager: no progress entry for location {}", current));
  }
  CheckLocationsUnlock();
  Save();
}

void AchievementManager::SelectNewCustomize(const Payload& data) {
  const auto& skins = DiceCustomize();
  // A payload of another type becomes -1 and takes the same warning path as an index out of range.
  const int index = data.Is<int>() ? data.As<int>() : -1;
  if (index < 0 || index >= static_cast<int>(skins.size())) {
    Warn(fmt::format("AchievementManager: no skin at {}", index));
    return;
  }
  const ::DiceCustomize& skin = skins[static_cast<std::size_t>(index)];
  player().CurrentDiceCustomizeIndex = skin.Id;
  player().CurrentDiceCustomize = skin;
  Save();
}

void AchievementManager::SelectNewLocation(const Payload& data) {
  const auto* message = data.Record<IEventSelectNewLocation_Message>();
  if (!message) return;
  // Only unlocked locations are searched, so a locked or unknown id leaves the current choice
  // unchanged.
  const auto chosen = std::find_if(unlockedLocations_().begin(), unlockedLocations_().end(),
                                   [&](const Location& location) { return location.Id == message->LocationId; });
  if (chosen == unlockedLocations_().end()) return;
  // PlayerWinGame uses this value as a position in LocationProgress, so location ids have to match
  // the order of that list.
  player().CurrentLocationIndex = chosen->Id;
  player().CurrentLocation = *chosen;
  Save();
}
