/*
 * Checks the alpha given for each background power, the location and counter the win screen shows
 * next, and when a win's pending crystals join the balance. The first two call static functions on
 * values built in the test. The crystal tests step a scene by hand: money is added as pending, a
 * win is emitted or left out, the game is paused or quit, and both amounts are read back.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "core/GEMP.h"
#include "data/BaseDataObject.h"
#include "data/ResourceManager.h"
#include "game/ui/MenuFixture.h"
#include "data/PlayerPrefsDataObject.h"
#include "ui/UserInterfaceManager.h"
#include "ui/WinScreenNextLocation.h"

TEST(BackgroundPowerTest, EachPowerHasItsAlphaAndAnyOtherValueNone) {
  using Power = UserInterfaceManager::BackgroundPower;
  EXPECT_FLOAT_EQ(UserInterfaceManager::BackgroundAlpha(Power::Disabled), 0);
  EXPECT_FLOAT_EQ(UserInterfaceManager::BackgroundAlpha(Power::Low), 0.3f);
  EXPECT_FLOAT_EQ(UserInterfaceManager::BackgroundAlpha(Power::Medium), 0.5f);
  EXPECT_FLOAT_EQ(UserInterfaceManager::BackgroundAlpha(Power::High), 0.7f);
  EXPECT_FLOAT_EQ(UserInterfaceManager::BackgroundAlpha(static_cast<Power>(7)), 0);
}

TEST(WinScreenNextLocationTest, TargetsTheNearestLocationAheadOrTheFurthestBehind) {
  BaseDataObject config;
  auto location = [](int id, int requiredLevel) {
    Location l;
    l.Id = id;
    l.Name = fmt::format("L{}", id);  // "L" + std::to_string trips a false -Wrestrict in GCC 12
    l.Requirement = {{LocationType::Base, requiredLevel}};
    return l;
  };
  Location base;
  base.Id = 0;
  base.Name = "Base";
  config.Locations = {base, location(1, 20), location(2, 5)};
  PlayerPrefsDataObject player;
  player.CurrentLocation = base;
  player.CurrentLocationIndex = 0;
  player.LocationProgress = {{0, 3, 0}, {1, 0, 0}, {2, 0, 0}};

  struct Case {
    int progress;
    std::string target;
    int current;
    int total;
  };
  // The counter runs one ahead of the progress: 3 gives 4 of 5. At 5 the target is still L2, and
  // only at 6 does it become L1 with 7 of 20, so the required level decides and not the place in
  // the list. At 30 both levels are behind, and L2 returns with current held at 6, not 31.
  for (const Case& c : {Case{3, "L2", 4, 5}, Case{5, "L2", 6, 5}, Case{6, "L1", 7, 20}, Case{30, "L2", 6, 5}}) {
    player.LocationProgress[0].Progress = c.progress;
    const WinScreenNextLocation next = WinScreenNextLocation::For(config, player);
    EXPECT_EQ(next.target.Name, c.target) << c.progress;
    EXPECT_EQ(next.current, c.current) << c.progress;
    EXPECT_EQ(next.total, c.total) << c.progress;
  }

  player.CurrentLocationIndex = 2;
  player.CurrentLocation = config.Locations[2];
  const WinScreenNextLocation stay = WinScreenNextLocation::For(config, player);
  EXPECT_EQ(stay.target.Name, "L2");  // nothing opens from here: the bar counts towards where the player is
  EXPECT_EQ(stay.total, 5);
}

namespace {

// The interface manager with no screens laid out: what a win does to the crystals.
class WinCrystalsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Create<UserInterfaceManager>();
    scene.Step(0);
  }

  // The true flag picks the pending amount, the same one that AddResourceByType(..., true) adds
  // to; Balance() does not include it until a commit.
  static int Pending() { return ResourceManager::HasResourceByType(ResourceType::MONEY, true); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) scene.Step(1.0f / 30);
  }
};

}  // namespace

// The level is saved as won at once; its crystals must not wait for the win screen when the game
// is closed or sent away first, nor be paid twice when it comes back.
TEST_F(WinCrystalsTest, AWinsCrystalsAreCommittedOnceWhenTheGameLeavesBeforeTheWinScreen) {
  struct Case {
    const char* name;
    bool quit;
  };
  for (const Case c : {Case{"sent away", false}, Case{"closed", true}}) {
    SCOPED_TRACE(c.name);
    SetBalance(100);
    ResourceManager::AddResourceByType(ResourceType::MONEY, 4, true);
    ForgetSaves();
    GEMP::Emit(EventType::Game::PlayerWin);
    Run(0.5f);
    c.quit ? scene.ApplicationQuit() : scene.ApplicationPause(true);
    EXPECT_EQ(Balance(), 104);
    EXPECT_EQ(Pending(), 0);
    EXPECT_TRUE(Saved());
    // Only a paused game comes back. The extra second runs in both cases, since a second payment
    // would show up as 108.
    if (!c.quit) scene.ApplicationPause(false);
    Run(1);
    EXPECT_EQ(Balance(), 104) << "paid once";
    EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(ResourceType::MONEY), 4);
  }
}

// Without a PlayerWin event, pending money alone must not be enough: neither a pause nor a quit
// may move the 4 into the balance.
TEST_F(WinCrystalsTest, LeavingWithNoWinPendingCommitsNothing) {
  SetBalance(100);
  ResourceManager::AddResourceByType(ResourceType::MONEY, 4, true);
  scene.ApplicationPause(true);
  scene.ApplicationQuit();
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(Pending(), 4);
}
