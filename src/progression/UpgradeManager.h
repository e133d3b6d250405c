#pragma once

#include <cstdint>
#include <optional>

#include "core/BusSubscription.h"
#include "core/Upgrade.h"
#include "core/events/ICollectOfflineIncome.h"
#include "core/events/IUpgradeLevelUp.h"
#include "core/events/IUpgradeLevelUpAD.h"
#include "engine/scene/Component.h"

struct Buff;
struct UpgradeData;

// The three upgrades (bought with currency or granted after an advertisement) and the income
// earned while the game was closed, announced once at creation and paid when the interface asks.
class UpgradeManager : public engine::Component,
                       public IUpgradeLevelUp,
                       public IUpgradeLevelUpAD,
                       public ICollectOfflineIncome {
 public:
  // Param x ParamRatio ^ level: the multiplier the upgrade's level gives. 1 for an unknown type.
  static float UpgradeRatio(int type);
  static float UpgradeRatio(Upgrade upgrade) { return UpgradeRatio(static_cast<int>(upgrade)); }
  // Seconds a buff lasts; the spring (Buf2) is not lengthened by the buff-time upgrade.
  static float CalcBuffDuration(const Buff& buff);
  // Price ^ level x Price, rounded half to even. 0 for an unknown type.
  static int NextLevelPrice(int type);

  // Whole Unix seconds.
  static std::int64_t CurrentTime();
  // Paid intervals of the closed time (0 or more), which is measured once per manager and capped.
  int CalculateOfflineTime();

  void I_UpgradeLevelUp(const Payload& data) override;
  void I_UpgradeLevelUpAD(const Payload& data) override;
  void I_CollectOfflineIncome(const Payload& data) override;

  void Dispose() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static const UpgradeData* DataOf(int type);
  static int LevelOf(int type);
  static void RaiseLevel(int type);
  static void SaveExitTime();
  void AnnounceOfflineIncome();

  std::optional<std::int64_t> _currentGameSessionOfflineTime;  // seconds

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
