#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/GameSession.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"

// One "pp.dat" save of a player some weeks in: the store's balance, the record to JSON, the
// cipher, and the crash-safe write with its two flushes to disk.

namespace {

void MakeRealistic(PlayerPrefsDataObject& record) {
  record.ExitTime = 1700000000;
  record.UpgradeLevels = {12, 7, 9};
  record.UpgradeWithAD = {true, false, true};
  record.OpenedLocations = {0, 1, 2};
  record.LastDayWhenGameRunsTimeStamp = 1699920000;
  record.AchievementLevel = {3, 4, 2, 5, 1, 2};
  record.AchievementScore = {14, 820, 95, 31000, 6, 3};
  record.BuyedCustomize = {0, 1, 2, 3, 5, 8};
  for (LocationProgress& progress : record.LocationProgress) progress = {progress.Id, 40, 57};
  record.TutorialStage = 3;
}

void SavePlayerData(benchmark::State& state) {
  GameSession session;
  char pattern[] = "/tmp/dicehop-bench-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  LogSystem::LogImportanceParam = LogSystem::LogImportance::none;
  DataManager::Configure({folder, "0123456789abcdef0123456789abcdef", std::nullopt});
  MakeRealistic(DataManager::PlayerData());
  ResourceManager::AddResourceByType(ResourceType::MONEY, 48210, false);
  for (auto _ : state) {
    if (!DataManager::SavePlayerData()) state.SkipWithError("the save failed");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(SavePlayerData)->Unit(benchmark::kMicrosecond)->UseRealTime();
