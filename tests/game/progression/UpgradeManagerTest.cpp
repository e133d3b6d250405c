/*
 * Drives UpgradeManager through the event bus and checks the player record, the balance and the
 * order of the emitted events. Prices, ratios and buff durations come from static functions that
 * need no manager, because they read the levels from the player record. The other tests create a
 * manager in the scene, then emit an event, pause, quit or destroy it. Closed time is measured
 * during creation, so the clock and ExitTime have to be set before Create. Where a test counts
 * events or looks for a save, it clears `emitted` and calls ForgetSaves just before the action, so
 * that preparation leaves no trace.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/GEMPMessage.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "core/messages/OfflineIncome_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "core/messages/UpgradeLevelUpAD_Message.h"
#include "core/messages/UpgradeLevelUpSuccess_Message.h"
#include "core/messages/UpgradeLevelUp_Message.h"
#include "data/Buff.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/UpgradeManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Flow = AnalyticsResource_Message::FlowType;
using Item = AnalyticsResource_Message::ItemType;
using ItemId = AnalyticsResource_Message::ItemId;

// Round prices: offline income 100 x 1.5^n (rate 1.3 x 1.1^n), buff time 3 x 1.5^n (rate 2 x 1.1^n),
// level 120 x 1.55^n (rate 1 x 1.2^n); income paid per minute for at most two hours.
class UpgradeManagerTest : public ProgressionTest {
 protected:
  void Tune(nlohmann::json& config) override {
    // Replaces the whole shipped list. The ids 0, 1 and 2 are the numeric Upgrade values, which
    // also index UpgradeLevels and UpgradeWithAD in the record.
    config["UpgradeDataList"] = nlohmann::json::array({
        {{"Id", 0}, {"Name", "Offline income"}, {"Price", 100}, {"PriceRatio", 1.5}, {"Param", 1.3}, {"ParamRatio", 1.1}},
        {{"Id", 1}, {"Name", "Buff time"}, {"Price", 3}, {"PriceRatio", 1.5}, {"Param", 2}, {"ParamRatio", 1.1}},
        {{"Id", 2}, {"Name", "Level"}, {"Price", 120}, {"PriceRatio", 1.55}, {"Param", 1}, {"ParamRatio", 1.2}},
    });
    // One interval a minute and a cap of 7200 seconds allow at most 120 paid intervals.
    config["IncomeIntervalOffline"] = 60;
    config["MaximumIncomeTimeOffline"] = 7200;
  }

  // Writes the level straight into the record, with no payment, event or save.
  static void SetLevel(Upgrade upgrade, int level) { player().UpgradeLevels[static_cast<std::size_t>(upgrade)] = level; }
  static int LevelOf(Upgrade upgrade) { return player().UpgradeLevels[static_cast<std::size_t>(upgrade)]; }
  // Spends whatever is there first, so the result is `amount` whatever the test held before. It
  // goes through ResourceManager because the record's list is only a copy taken at each save.
  static void SetBalance(int amount) {
    ResourceManager::SpendResourceByType(ResourceType::MONEY, Balance(), true, false);
    ResourceManager::AddResourceByType(ResourceType::MONEY, amount, false);
  }
  // Call it before Create. A negative value puts the exit time in the future, as after the clock
  // was set back.
  void ClosedFor(int seconds) { player().ExitTime = clock.now - seconds; }
};

// `price` is what the step from `level` to the next one costs, while `ratio` is the effect already
// held at `level`. At level 0 both are therefore the configured base values.
struct PriceCase {
  Upgrade upgrade;
  int level;
  int price;
  float ratio;
};

TEST_F(UpgradeManagerTest, PricesAndRatiosGrowGeometricallyAndRoundHalfToEven) {
  // Two ties are needed to pin the rounding: 337.5 goes up to 338, which rules out truncation, and
  // 4.5 goes down to 4, which rules out rounding halves up.
  const PriceCase cases[] = {
      {Upgrade::OfflineIncome, 0, 100, 1.3f}, {Upgrade::OfflineIncome, 1, 150, 1.43f},
      {Upgrade::OfflineIncome, 2, 225, 1.573f}, {Upgrade::OfflineIncome, 3, 338, 1.7303f},  // 337.5
      {Upgrade::BuffTime, 0, 3, 2.0f},        {Upgrade::BuffTime, 1, 4, 2.2f},               // 4.5
      {Upgrade::BuffTime, 3, 10, 2.662f},     {Upgrade::Level, 2, 288, 1.44f},              // 288.3
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "upgrade " << static_cast<int>(c.upgrade) << " level " << c.level);
    SetLevel(c.upgrade, c.level);
    EXPECT_EQ(UpgradeManager::NextLevelPrice(static_cast<int>(c.upgrade)), c.price);
    EXPECT_FLOAT_EQ(UpgradeManager::UpgradeRatio(c.upgrade), c.ratio);
  }
}

TEST_F(UpgradeManagerTest, AnUnknownUpgradeIsFreeOfEffect) {
  // These are the nearest values outside the ids 0 to 2. The results are neutral: a ratio of 1
  // leaves whatever it multiplies unchanged.
  for (int type : {-1, 3}) {
    EXPECT_EQ(UpgradeManager::NextLevelPrice(type), 0);
    EXPECT_FLOAT_EQ(UpgradeManager::UpgradeRatio(type), 1.0f);
  }
}

TEST_F(UpgradeManagerTest, BuffTimeLengthensEveryBuffButTheSpring) {
  SetLevel(Upgrade::BuffTime, 2);  // ratio 2.42
  Buff helmet;
  helmet.Id = TableType::Buf1;
  helmet.Duration = 10;
  // Copied from the helmet so that only the Id differs: 10 x 2.42 gives 24.2 for one, and the
  // other keeps its 10.
  Buff spring = helmet;
  spring.Id = TableType::Buf2;
  EXPECT_FLOAT_EQ(UpgradeManager::CalcBuffDuration(helmet), 24.2f);
  EXPECT_FLOAT_EQ(UpgradeManager::CalcBuffDuration(spring), 10.0f);
}

TEST_F(UpgradeManagerTest, BuyingSpendsThePriceRaisesTheLevelAndReportsIt) {
  const std::pair<Upgrade, ItemId> items[] = {
      {Upgrade::OfflineIncome, ItemId::OfflineIncome}, {Upgrade::BuffTime, ItemId::BuffDuration},
      {Upgrade::Level, ItemId::LevelUpRate}};
  // One manager serves all three purchases. It reads the level and the balance when the event
  // arrives, so both may change between rounds.
  Create<UpgradeManager>();
  for (const auto& [upgrade, item] : items) {
    SCOPED_TRACE(static_cast<int>(upgrade));
    // From level 1 the prices are 150, 4 (4.5 rounded to even) and 186.
    SetLevel(upgrade, 1);
    const int price = UpgradeManager::NextLevelPrice(static_cast<int>(upgrade));
    SetBalance(price);  // exactly enough
    // Has to follow SetBalance and precede the purchase: a save in between would refill the list
    // and make Saved true without the purchase saving.
    ForgetSaves();
    emitted.clear();

    GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(upgrade));

    EXPECT_EQ(LevelOf(upgrade), 2);
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Saved());
    // The observer sees the request before the manager handles it, so the events caused by the
    // purchase follow it in the list. Success comes last, after payment and both reports.
    EXPECT_THAT(Names(), ElementsAre("Upgrade.UpgradeLevelUp", "Resource.UpdateResource", "Analytics.Upgrade",
                                     "Analytics.Resource", "Upgrade.UpgradeLevelUpSuccess"));
    const auto& analytics = Only<UpgradeAnalytics_Message>("Analytics.Upgrade");
    EXPECT_EQ(analytics.UpgradeType, upgrade);
    // The level reached, not the one left.
    EXPECT_EQ(analytics.UpgradeValue, 2);
    const auto& resource = Only<AnalyticsResource_Message>("Analytics.Resource");
    EXPECT_EQ(resource.FlowTypeValue, Flow::Sink);
    EXPECT_EQ(resource.ItemTypeValue, Item::Upgrade);
    EXPECT_EQ(resource.ItemIdValue, item);
    // The amount is reported as a positive number; Flow::Sink alone says that it was spent.
    EXPECT_EQ(resource.Amount, price);
    EXPECT_EQ(Only<UpgradeLevelUpSuccess_Message>("Upgrade.UpgradeLevelUpSuccess").Type, static_cast<int>(upgrade));
  }
}

TEST_F(UpgradeManagerTest, BuyingWithTooLittleCurrencyChangesNothing) {
  Create<UpgradeManager>();
  SetLevel(Upgrade::OfflineIncome, 1);
  // One short of the 150 that level 1 costs.
  SetBalance(149);
  ForgetSaves();
  emitted.clear();

  GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(Upgrade::OfflineIncome));
  // An unknown upgrade has the price 0, which any balance covers, so the manager has to refuse it
  // by its type and not by the price.
  GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(7));

  EXPECT_EQ(LevelOf(Upgrade::OfflineIncome), 1);
  EXPECT_EQ(Balance(), 149);
  EXPECT_FALSE(Saved());
  // Just the two requests: a refusal is silent, with neither a report nor a success event.
  EXPECT_THAT(Names(), ElementsAre("Upgrade.UpgradeLevelUp", "Upgrade.UpgradeLevelUp"));
}

// The game may be killed at any moment, so every file the purchase leaves on disk, looked at
// whenever anything is emitted and at the end, holds the level and the balance of one side of it.
TEST_F(UpgradeManagerTest, EverySaveOfAPurchaseHoldsItsLevelAndBalanceTogether) {
  // Comes first because it loads the records anew, which would discard a level or balance set
  // earlier.
  SaveToDisk();
  Create<UpgradeManager>();
  SetLevel(Upgrade::Level, 1);
  SetBalance(1000);
  // Puts the starting pair on disk, since OnDisk throws while nothing is saved.
  ASSERT_TRUE(DataManager::SavePlayerData());
  // Taken before the purchase, while the level is still 1: it is 186 here and would be 288
  // afterwards.
  const int price = UpgradeManager::NextLevelPrice(static_cast<int>(Upgrade::Level));
  const auto onDisk = [this] {
    const PlayerPrefsDataObject saved = OnDisk();
    return std::pair(saved.UpgradeLevels[static_cast<std::size_t>(Upgrade::Level)], saved.Resources.at(0).Count);
  };
  std::vector<std::pair<int, int>> seen;
  // Takes the place of the fixture's observer, so `emitted` stays unfilled from here on.
  GEMP::SetEmitObserver([&](EventValue, const Payload&) { seen.push_back(onDisk()); });

  GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(Upgrade::Level));
  // The observer refers to locals of this test, so it has to go before they do.
  GEMP::SetEmitObserver(nullptr);
  seen.push_back(onDisk());

  for (const auto& [level, balance] : seen) {
    // Only (1, 1000) and (2, 814) are whole states. (2, 1000) would be a level for nothing and (1,
    // 814) a payment without its level.
    EXPECT_TRUE((level == 1 && balance == 1000) || (level == 2 && balance == 1000 - price))
        << "level " << level << " saved with balance " << balance;
  }
  // The loop would also accept a purchase that never reached the disk; this requires the new state
  // at the end.
  EXPECT_EQ(seen.back(), std::pair(2, 1000 - price));
}

// The tab arms the advertisement; its completion event carries the grant here.
TEST_F(UpgradeManagerTest, AnAdvertisementGrantsTheNextLevelFreeAndDisarmsTheOffer) {
  Create<UpgradeManager>();
  // Index 1 is BuffTime, the upgrade named in the completion record below.
  player().UpgradeWithAD = {false, true, false};
  SetLevel(Upgrade::BuffTime, 4);
  const int balance = Balance();
  ForgetSaves();
  emitted.clear();
  GEMPMessage completion(EventType::Upgrade::UpgradeLevelUpAD, std::nullopt, UpgradeLevelUpAD_Message(1));

  // Emits the stored completion event with its record, which is all the manager needs to grant the
  // level.
  completion.EmitCompleteEvent();

  EXPECT_EQ(LevelOf(Upgrade::BuffTime), 5);
  EXPECT_THAT(player().UpgradeWithAD, ElementsAre(false, false, false));
  EXPECT_EQ(Balance(), balance);
  EXPECT_TRUE(Saved());
  // No resource event appears, and the report goes out under its own name instead of
  // "Analytics.Upgrade".
  EXPECT_THAT(Names(), ElementsAre("Upgrade.UpgradeLevelUpAD", "Analytics.UpgradeAD", "Upgrade.UpgradeLevelUpSuccess"));
  const auto& analytics = Only<UpgradeAnalytics_Message>("Analytics.UpgradeAD");
  EXPECT_EQ(analytics.UpgradeType, Upgrade::BuffTime);
  EXPECT_EQ(analytics.UpgradeValue, 5);
  EXPECT_EQ(Only<UpgradeLevelUpSuccess_Message>("Upgrade.UpgradeLevelUpSuccess").Type, 1);
}

// `intervals` counts whole minutes after the cap: 119 seconds give 1, and three hours would give
// 180 but are held to 120.
struct OfflineCase {
  const char* what;
  int closedSeconds;  // ignored when neverSaved
  bool neverSaved;
  int intervals;      // 0: no announcement
};

TEST_F(UpgradeManagerTest, OfflineIncomeIsAnnouncedInWholeCappedIntervals) {
  const OfflineCase cases[] = {
      {"first run", 0, true, 0},       {"59 seconds", 59, false, 0},      {"one interval", 60, false, 1},
      {"just short of two", 119, false, 1}, {"three hours", 3 * 3600, false, 120}, {"clock set back", -600, false, 0},
  };
  SetLevel(Upgrade::OfflineIncome, 2);  // rate 1.573
  for (const OfflineCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.neverSaved) {
      // Zero means that no exit time was ever stored. Taken as a real time, it would pay the full
      // cap on a first run.
      player().ExitTime = 0;
    } else {
      ClosedFor(c.closedSeconds);
    }
    // The announcement is emitted while the manager is being created, so clearing has to come
    // before Create.
    emitted.clear();
    auto& manager = Create<UpgradeManager>();
    EXPECT_EQ(manager.CalculateOfflineTime(), c.intervals);
    if (c.intervals == 0) {
      EXPECT_THAT(Names("Upgrade."), IsEmpty());
    } else {
      const auto& income = Only<OfflineIncome_Message>("Upgrade.OfflineIncome");
      EXPECT_EQ(income.Time, c.intervals);
      // Rounded once, after multiplying: 1.573 gives 2 for one interval, and 188.76 gives 189 for
      // 120.
      EXPECT_EQ(income.Money, static_cast<int>(std::nearbyint(1.573f * static_cast<float>(c.intervals))));
    }
    // The manager is removed before the next case creates another, which then makes a measurement
    // of its own.
    scene.Destroy(&manager.gameObject());
    scene.Step(0);
  }
}

// Rate 1.3: rounding before the ratio would pay 3, rounding once pays 3.9 -> 4.
TEST_F(UpgradeManagerTest, CollectingPaysTheMeasuredIntervalsTimesTheRatioRoundedOnce) {
  // 90 seconds hold one whole interval, announced as 1.3 rounded to 1.
  ClosedFor(90);
  auto& manager = Create<UpgradeManager>();
  EXPECT_EQ(Only<OfflineIncome_Message>("Upgrade.OfflineIncome").Money, 1);
  clock.Advance(3600);  // the player waits on the offer: the measured time stands
  const int balance = Balance();
  ForgetSaves();
  emitted.clear();

  GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(3));

  EXPECT_EQ(Balance(), balance + 4);
  EXPECT_TRUE(Saved());
  // The exit time moves to the moment of collecting, so the hour spent waiting is not paid later
  // either.
  EXPECT_EQ(player().ExitTime, static_cast<int>(clock.now));
  EXPECT_THAT(Names(), ElementsAre("Upgrade.CollectOfflineIncome", "Resource.UpdateResource", "Analytics.Resource",
                                   "Analytics.OfflineIncomeCollect"));
  const auto& resource = Only<AnalyticsResource_Message>("Analytics.Resource");
  EXPECT_EQ(resource.FlowTypeValue, Flow::Source);
  EXPECT_EQ(resource.ItemTypeValue, Item::Reward);
  EXPECT_EQ(resource.ItemIdValue, ItemId::OfflineIncome);
  EXPECT_EQ(resource.Amount, 4);
  // The last event carries a bare bool, false here because the income was multiplied by 3.
  EXPECT_FALSE(emitted.back().payload.As<bool>());  // increased by an advertisement

  emitted.clear();
  // Collecting used up the measured intervals, so a second request finds nothing to pay.
  GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(1));
  EXPECT_EQ(Balance(), balance + 4) << "the income is paid once";
  EXPECT_EQ(manager.CalculateOfflineTime(), 0);
}

TEST_F(UpgradeManagerTest, APlainCollectIsReportedAsNormal) {
  ClosedFor(7 * 60);
  Create<UpgradeManager>();
  const int balance = Balance();
  GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(1));
  EXPECT_EQ(Balance(), balance + 9);  // 7 x 1.3 = 9.1
  EXPECT_TRUE(emitted.back().payload.As<bool>());
}

// A pause during the session stores an exit time, but the closed time was measured at creation.
TEST_F(UpgradeManagerTest, AFirstRunEarnsNothingLaterInTheSession) {
  // No exit time is stored yet, so creation measures zero intervals.
  auto& manager = Create<UpgradeManager>();
  scene.ApplicationPause(true);
  // Measured again after the pause, this hour would earn 60 intervals.
  clock.Advance(3600);
  scene.ApplicationPause(false);
  const int balance = Balance();
  GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(1));
  EXPECT_EQ(Balance(), balance);
  EXPECT_EQ(manager.CalculateOfflineTime(), 0);
}

// From 2038-01-19 Unix time no longer fits 32 bits: the exit time saved in one run must still
// pay the next one, across that moment and long after it.
TEST_F(UpgradeManagerTest, OfflineIncomeIsStillPaidPast2038) {
  // The first moment lies 647 seconds before the signed 32-bit limit, so the three hours below
  // cross it. The second is beyond it from the start.
  for (const std::int64_t quitAt : {std::int64_t{2147483000}, std::int64_t{4102444800}}) {
    SCOPED_TRACE(quitAt);
    clock.now = quitAt;
    SaveToDisk();
    auto& session = Create<UpgradeManager>();
    scene.ApplicationQuit();
    EXPECT_EQ(OnDisk().ExitTime, quitAt);
    // The first run's manager has to be gone, or it would also answer the collect event below.
    scene.Destroy(&session.gameObject());
    scene.Step(0);

    clock.Advance(3 * 3600);
    SaveToDisk();  // the next run, loading the file
    emitted.clear();
    auto& next = Create<UpgradeManager>();
    EXPECT_EQ(Only<OfflineIncome_Message>("Upgrade.OfflineIncome").Time, 120);
    GEMP::Emit(EventType::Upgrade::CollectOfflineIncome, CollectOfflineIncome_Message(1));
    // Collecting writes the new exit time to the file as well, not just to memory.
    EXPECT_EQ(OnDisk().ExitTime, clock.now);
    scene.Destroy(&next.gameObject());
    scene.Step(0);
  }
}

TEST_F(UpgradeManagerTest, PausingAndQuittingStoreTheExitTime) {
  Create<UpgradeManager>();
  ForgetSaves();
  // Coming back from a pause neither saves nor touches the exit time.
  scene.ApplicationPause(false);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(player().ExitTime, 0);

  scene.ApplicationPause(true);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(player().ExitTime, static_cast<int>(clock.now));

  // Moves the clock so that the time stored by the pause can't pass for the one stored on
  // quitting.
  clock.Advance(30);
  scene.ApplicationQuit();
  EXPECT_EQ(player().ExitTime, static_cast<int>(clock.now));
}

TEST_F(UpgradeManagerTest, DestroyedManagerNoLongerListens) {
  auto& manager = Create<UpgradeManager>();
  scene.Destroy(&manager.gameObject());
  scene.Step(0);
  // The subscription has to end with the component; otherwise this would call into a destroyed
  // manager.
  GEMP::Emit(EventType::Upgrade::UpgradeLevelUp, UpgradeLevelUp_Message(Upgrade::OfflineIncome));
  EXPECT_EQ(LevelOf(Upgrade::OfflineIncome), 0);
}

}  // namespace
