/*
 * Sells and grants upgrade levels and pays for the time the game was closed. Levels and the exit
 * time live in the player's save, while prices and effects are computed on request from the
 * configuration and the current level. The closed time is kept in the manager: creation measures
 * and announces it, and collecting pays it and sets it to zero. Pause, quit and a collect write a
 * new exit time. The level-up handlers change and save the player's data first, then report to
 * analytics, then announce success.
 */
#include "progression/UpgradeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "core/SaturatingAdd.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/OfflineIncome_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUpSuccess_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"
#include "data/Buff.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "progression/WallClock.h"

namespace {

using ItemId = AnalyticsResource_Message::ItemId;

// Half to even under the default rounding mode; saturates where a float leaves the int range.
int RoundToInt(float value) {
  constexpr float kIntLimit = 2147483648.0f;  // 2^31, exact in a float
  // Casting NaN or an out-of-range float to int is undefined, so these cases are settled before
  // the cast.
  if (std::isnan(value)) return 0;
  const float rounded = std::nearbyint(value);
  // The largest int has no exact float, so the upper test includes 2^31 itself; the smallest int
  // is exactly -2^31, so the lower test is strict.
  if (rounded >= kIntLimit) return std::numeric_limits<int>::max();
  if (rounded < -kIntLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

void Warn(const std::string& line) {
  LogSystem::Log(line, LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
}

// Types without a case of their own are reported as buff duration, so a new upgrade needs a case
// here.
ItemId AnalyticsItemOf(int type) {
  switch (static_cast<Upgrade>(type)) {
    case Upgrade::OfflineIncome:
      return ItemId::OfflineIncome;
    case Upgrade::Level:
      return ItemId::LevelUpRate;
    default:
      return ItemId::BuffDuration;
  }
}

}  // namespace

const UpgradeData* UpgradeManager::DataOf(int type) {
  const auto& list = DataManager::BaseData().UpgradeDataList;
  if (type < 0 || type >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(type)];
}

// A save whose list is shorter than the configuration reads as level 0 for the missing upgrades.
int UpgradeManager::LevelOf(int type) {
  const auto& levels = DataManager::PlayerData().UpgradeLevels;
  if (type < 0 || type >= static_cast<int>(levels.size())) return 0;
  return levels[static_cast<std::size_t>(type)];
}

float UpgradeManager::UpgradeRatio(int type) {
  const UpgradeData* data = DataOf(type);
  if (!data) return 1;
  // At level 0 the power is 1 and Param applies unchanged; Param 2 with ParamRatio 1.5 gives 4.5
  // at level 2.
  return data->Param * Power(data->ParamRatio, LevelOf(type));
}

float UpgradeManager::CalcBuffDuration(const Buff& buff) {
  const auto duration = static_cast<float>(buff.Duration);
  if (buff.Id == TableType::Buf2) return duration;
  return UpgradeRatio(Upgrade::BuffTime) * duration;
}

int UpgradeManager::NextLevelPrice(int type) {
  const UpgradeData* data = DataOf(type);
  if (!data) return 0;
  // Price 100 with PriceRatio 1.5 costs 100 at level 0 and, at level 3, 337.5 rounded to 338.
  return RoundToInt(Power(data->PriceRatio, LevelOf(type)) * static_cast<float>(data->Price));
}

std::int64_t UpgradeManager::CurrentTime() { return WallClock::Current().UnixSeconds(); }

// Measured at the first request (the creation), so a later pause cannot add to it. A first run
// measures nothing; a clock set back gives a negative closed time, which counts as none.
int UpgradeManager::CalculateOfflineTime() {
  const auto& config = DataManager::BaseData();
  if (!_currentGameSessionOfflineTime) {
    const std::int64_t exitTime = DataManager::PlayerData().ExitTime;
    // An exit time of 0 or less means none was saved. Past that test the negation cannot overflow.
    _currentGameSessionOfflineTime = exitTime <= 0 ? 0 : SaturatingAdd(CurrentTime(), -exitTime);
  }
  // Guards the division below. The measurement above has already been taken by then.
  if (config.IncomeIntervalOffline <= 0) return 0;
  // Below the configured cap, an int: so are the intervals.
  const std::int64_t closed = std::min<std::int64_t>(*_currentGameSessionOfflineTime, config.MaximumIncomeTimeOffline);
  // Only full intervals count: 4000 seconds closed, with a cap of 7200 and an interval of 600,
  // give 6.
  return static_cast<int>(std::max<std::int64_t>(0, closed) / config.IncomeIntervalOffline);
}

void UpgradeManager::Awake() {
  // Subscribed before the announcement, so a collect request sent in answer to it finds this
  // manager listening.
  subscription_.Subscribe(this);
  AnnounceOfflineIncome();
}

// Announcing spends nothing: the measured time stays until it is collected. The payout is computed
// again then, so an upgrade bought in between raises it.
void UpgradeManager::AnnounceOfflineIncome() {
  const int intervals = CalculateOfflineTime();
  if (intervals <= 0) return;
  const int money = RoundToInt(UpgradeRatio(Upgrade::OfflineIncome) * static_cast<float>(intervals));
  GEMP::Emit(EventType::Upgrade::OfflineIncome, OfflineIncome_Message(intervals, money));
}

void UpgradeManager::OnDestroy() { Dispose(); }

void UpgradeManager::Dispose() { subscription_.Cancel(); }

void UpgradeManager::OnApplicationPause(bool paused) {
  if (paused) SaveExitTime();
}

void UpgradeManager::OnApplicationQuit() { SaveExitTime(); }

// Leaves the measured closed time alone, so a pause does not cancel income still waiting to be
// collected.
void UpgradeManager::SaveExitTime() {
  DataManager::PlayerData().ExitTime = CurrentTime();
  DataManager::SavePlayerData();
}

void UpgradeManager::RaiseLevel(int type) {
  auto& levels = DataManager::PlayerData().UpgradeLevels;
  // The type must not be negative, which both callers ensure through DataOf. Upgrades added to a
  // short list start at level 0.
  if (levels.size() <= static_cast<std::size_t>(type)) levels.resize(static_cast<std::size_t>(type) + 1, 0);
  int& level = levels[static_cast<std::size_t>(type)];
  level = SaturatingAdd(level, 1);
}

void UpgradeManager::I_UpgradeLevelUp(const Payload& data) {
  const auto* message = data.Record<UpgradeLevelUp_Message>();
  if (!message || !DataOf(message->Type)) {
    Warn("UpgradeManager: a level-up names no configured upgrade");
    return;
  }
  const int type = message->Type;
  // Taken before the level rises, because the price depends on the level; the same amount is
  // tested, spent and reported.
  const int price = NextLevelPrice(type);
  if (LevelOf(type) == std::numeric_limits<int>::max()) return;  // the top level: nothing left to sell
  if (ResourceManager::HasResourceByType(ResourceType::MONEY, false) < price) return;
  // Level and balance change together before the one save, so that a save made by a listener of
  // the spend, or the game killed at any moment, never keeps one without the other.
  RaiseLevel(type);
  ResourceManager::SpendResourceByType(ResourceType::MONEY, price, false, false);
  DataManager::SavePlayerData();
  GEMP::Emit(EventType::Analytics::Upgrade, UpgradeAnalytics_Message(static_cast<Upgrade>(type), LevelOf(type)));
  GEMP::Emit(EventType::Analytics::Resource,
             AnalyticsResource_Message(AnalyticsResource_Message::FlowType::Sink,
                                       AnalyticsResource_Message::ItemType::Upgrade, AnalyticsItemOf(type), price));
  GEMP::Emit(EventType::Upgrade::UpgradeLevelUpSuccess, UpgradeLevelUpSuccess_Message(type));
}

void UpgradeManager::I_UpgradeLevelUpAD(const Payload& data) {
  const auto* message = data.Record<UpgradeLevelUpAD_Message>();
  if (!message || !DataOf(message->Type)) {
    Warn("UpgradeManager: an advertised level-up names no configured upgrade");
    return;
  }
  const int type = message->Type;
  auto& withAD = DataManager::PlayerData().UpgradeWithAD;
  // Clears this upgrade's flag ahead of the save below, so the flag and the new level are stored
  // together. A type beyond the list has no flag to clear.
  if (withAD.size() > static_cast<std::size_t>(type)) withAD[static_cast<std::size_t>(type)] = false;
  RaiseLevel(type);
  DataManager::SavePlayerData();
  GEMP::Emit(EventType::Analytics::UpgradeAD, UpgradeAnalytics_Message(static_cast<Upgrade>(type), LevelOf(type)));
  GEMP::Emit(EventType::Upgrade::UpgradeLevelUpSuccess, UpgradeLevelUpSuccess_Message(type));
}

// The closed time is spent by the payout, so a second collect in this session pays nothing.
void UpgradeManager::I_CollectOfflineIncome(const Payload& data) {
  const auto* message = data.Record<CollectOfflineIncome_Message>();
  // A request without a message pays the plain income.
  const int ratio = message ? message->Ratio : 1;
  const int intervals = CalculateOfflineTime();
  if (intervals <= 0) return;
  // The ratio is applied before rounding: 3 intervals at 1.5 are announced as 4, yet a ratio of 2
  // pays 9, not 8.
  const int amount = RoundToInt(UpgradeRatio(Upgrade::OfflineIncome) * static_cast<float>(intervals) *
                                static_cast<float>(ratio));
  ResourceManager::AddResourceByType(ResourceType::MONEY, amount, false);
  DataManager::SavePlayerData();
  GEMP::Emit(EventType::Analytics::Resource,
             AnalyticsResource_Message(AnalyticsResource_Message::FlowType::Source,
                                       AnalyticsResource_Message::ItemType::Reward, ItemId::OfflineIncome, amount));
  // The flag is true for a plain collect and false for a multiplied one.
  GEMP::Emit(EventType::Analytics::OfflineIncomeCollect, ratio == 1);
  _currentGameSessionOfflineTime = 0;
  // Moves the saved exit time to now, so a game killed before its next pause or quit does not
  // count the paid time again at the next start.
  SaveExitTime();
}
