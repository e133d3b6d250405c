/*
 * Exercises ResourceManager, which keeps a balance map and a second map of pending transaction
 * amounts, selected by the bool argument. Tests mostly fill the store with InitFrom, call it, then
 * compare the amounts with the recorded (type, count, transaction, is-add) events. Since
 * initialising sends events too, tests that care about later ones clear the listener first.
 * Committing moves pending amounts into the balance and remembers them as the previous
 * transaction, while discarding drops them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ResourceTestFixture.h"
#include "game/core/ScriptedRandom.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
// Not a real currency: lets a test see the store keep its entries in saved order.
constexpr auto GEMS = static_cast<ResourceType>(5);

}  // namespace

TEST_F(ResourceTest, FirstLaunchStartsWith150WithoutAnEventAndSavesIt) {
  // The listener is in place before loading, so an event for the starting 150 would be caught by
  // the IsEmpty check below.
  Listen();
  DataManager::EnsureLoaded();  // no files: the fresh record is saved, which asks the store
  EXPECT_TRUE(ResourceManager::IsInitialized());
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 150);
  EXPECT_THAT(listener.updates, IsEmpty());

  // The saved file holds the 150; read back, it is an ordinary saved entry.
  DataManager::Configure({folder_, "test-device", std::nullopt});
  ResourceManager::Reset();
  ResourceManager::Init();
  // The same 150 is announced this time because it now comes from a saved entry, not from the
  // default. An entry sends two events: its balance, then a pending amount of 0.
  EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, 150, false, false}, Update{MONEY, 0, true, false}));
}

TEST_F(ResourceTest, InitAnnouncesEachSavedEntryAndForgetsTransactions) {
  DataManager::EnsureLoaded();
  // Leaves something of both kinds to forget: a committed transaction of 5 and a pending amount of
  // 9.
  ResourceManager::AddResourceByType(MONEY, 5, true);
  ResourceManager::CompleteTransaction();
  ResourceManager::AddResourceByType(MONEY, 9, true);

  InitFrom({{MONEY, 40}});
  EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, 40, false, false}, Update{MONEY, 0, true, false}));
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 40);
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, true), 0);
  EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(MONEY), 0);
}

TEST_F(ResourceTest, StoreKeepsSavedOrderAndAddsMoneyLast) {
  // With no money in the save, the default 150 is appended after the saved entries and sends no
  // event, so only GEMS is announced.
  InitFrom({{GEMS, 3}});
  EXPECT_THAT(ResourceManager::GetResourceForSave(), ElementsAre(ResourceAmount{GEMS, 3}, ResourceAmount{MONEY, 150}));
  EXPECT_THAT(listener.updates, ElementsAre(Update{GEMS, 3, false, false}, Update{GEMS, 0, true, false}));

  // A saved money entry is kept as it is: 40 stays 40 and the default is not added on top.
  InitFrom({{GEMS, 3}, {MONEY, 40}});
  EXPECT_THAT(ResourceManager::GetResourceForSave(), ElementsAre(ResourceAmount{GEMS, 3}, ResourceAmount{MONEY, 40}));
}

TEST_F(ResourceTest, DamagedSaveKeepsTheFirstOfARepeatedTypeAndFloorsNegatives) {
  // The first MONEY entry wins, so 40 stays and 90 is dropped, while -7 is raised to 0. The
  // skipped duplicate sends no events, and both repairs are logged in the order of the entries.
  InitFrom({{MONEY, 40}, {GEMS, -7}, {MONEY, 90}});
  EXPECT_THAT(ResourceManager::GetResourceForSave(), ElementsAre(ResourceAmount{MONEY, 40}, ResourceAmount{GEMS, 0}));
  EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, 40, false, false}, Update{MONEY, 0, true, false},
                                            Update{GEMS, 0, false, false}, Update{GEMS, 0, true, false}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0].text, HasSubstr("-7"));
  EXPECT_THAT(lines[1].text, HasSubstr("twice"));
}

TEST_F(ResourceTest, SaveFromInsideInitsEventsWritesTheWholeStore) {
  DataManager::EnsureLoaded();
  // Loading may already have initialised the store, so it is put back to the uninitialised state
  // before the callback is set.
  ResourceManager::Reset();
  listener.onUpdate = [] { DataManager::SavePlayerData(); };  // rewrites the saved list being read
  // The first event saves while Init is still working through the list. GEMS must survive that
  // save although it has not been announced yet, and the two entries must still send two events
  // apiece.
  InitFrom({{MONEY, 40}, {GEMS, 3}});
  EXPECT_THAT(DataManager::PlayerData().Resources, ElementsAre(ResourceAmount{MONEY, 40}, ResourceAmount{GEMS, 3}));
  EXPECT_EQ(listener.updates.size(), 4u);
}

TEST_F(ResourceTest, SavingBeforeInitInitialisesFromTheSave) {
  DataManager::EnsureLoaded();
  ResourceManager::Reset();
  DataManager::PlayerData().Resources = {{MONEY, 99}};
  // Asking for the amounts to save starts the store from the saved list first. Otherwise an early
  // save would replace the 99 with an empty list.
  EXPECT_THAT(ResourceManager::GetResourceForSave(), ElementsAre(ResourceAmount{MONEY, 99}));
  EXPECT_TRUE(ResourceManager::IsInitialized());
}

TEST_F(ResourceTest, NothingIsHeldBeforeInit) {
  EXPECT_FALSE(ResourceManager::HasResourceByType(MONEY, 10, false));
  // Even a demand for 0 fails, because the type has no entry yet. The queries do not initialise
  // the store either, as the last check shows.
  EXPECT_FALSE(ResourceManager::HasResourceByType(MONEY, 0, false));
  EXPECT_FALSE(ResourceManager::HasResourceByType(ResourceAmount{MONEY, 10}, false));
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 0);
  EXPECT_FALSE(ResourceManager::IsInitialized());
}

TEST_F(ResourceTest, HasResourceByTypeComparesWithTheChosenMap) {
  InitFrom({{MONEY, 40}});
  ResourceManager::AddResourceByType(MONEY, 7, true);
  EXPECT_TRUE(ResourceManager::HasResourceByType(MONEY, 40, false));
  EXPECT_FALSE(ResourceManager::HasResourceByType(MONEY, 41, false));
  EXPECT_TRUE(ResourceManager::HasResourceByType(ResourceAmount{MONEY, 7}, true));
  EXPECT_FALSE(ResourceManager::HasResourceByType(ResourceAmount{MONEY, 8}, true));
  EXPECT_FALSE(ResourceManager::HasResourceByType(GEMS, 0, false));  // absent, even for nothing
}

TEST_F(ResourceTest, AdditionSaturatesAtTheIntMaximum) {
  struct Case {
    int start;
    int added;
    int expected;
  };
  // kMax - 999 + 1000 would overflow by one and stops at kMax; kMax - 1000 + 1000 lands on it
  // exactly; kMax - 1001 + 1000 stays one below. Adding 0 changes nothing but is still announced.
  for (const Case c : {Case{kMax - 999, 1000, kMax}, Case{kMax - 1000, 1000, kMax}, Case{kMax, kMax, kMax},
                       Case{kMax - 1001, 1000, kMax - 1}, Case{40, 0, 40}}) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.added);
    for (bool transaction : {false, true}) {
      InitFrom({{MONEY, c.start}});
      // InitFrom empties the pending map, so this gives it the same starting amount as the balance
      // and one expected value serves both rounds.
      ResourceManager::AddResourceByType(MONEY, c.start, true);
      listener.updates.clear();
      ResourceManager::AddResourceByType(ResourceAmount{MONEY, c.added}, transaction);
      EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, transaction), c.expected);
      EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, c.expected, transaction, true}));
    }
  }
}

TEST_F(ResourceTest, AddingToAnAbsentTypeEntersIt) {
  InitFrom({});
  ResourceManager::AddResourceByType(GEMS, 4, false);
  ResourceManager::AddResourceByType(MONEY, 3, true);
  EXPECT_THAT(listener.updates, ElementsAre(Update{GEMS, 4, false, true}, Update{MONEY, 3, true, true}));
  // GEMS follows MONEY because it entered the store later. The 3 pending is not part of the saved
  // amounts.
  EXPECT_THAT(ResourceManager::GetResourceForSave(), ElementsAre(ResourceAmount{MONEY, 150}, ResourceAmount{GEMS, 4}));
}

TEST_F(ResourceTest, SpendTakesOnlyWhatThereIsUnlessClamped) {
  // `enough` is the returned value, `after` the amount left in the chosen map, and `announced`
  // whether an event is sent.
  struct Case {
    int balance;
    int count;
    bool clamp;
    bool enough;
    int after;
    bool announced;
  };
  // Taking 50 from 40 returns false either way: unclamped it leaves 40 and sends nothing, clamped
  // it takes what is there and announces 0. Spending 0 from 0 succeeds and is announced.
  for (const Case c : {Case{40, 50, false, false, 40, false}, Case{40, 50, true, false, 0, true},
                       Case{40, 40, false, true, 0, true}, Case{40, 15, false, true, 25, true},
                       Case{40, 15, true, true, 25, true}, Case{0, 0, false, true, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.balance << " - " << c.count << (c.clamp ? " clamped" : ""));
    for (bool transaction : {false, true}) {
      InitFrom({{MONEY, c.balance}});
      if (transaction) ResourceManager::AddResourceByType(MONEY, c.balance, true);
      listener.updates.clear();
      EXPECT_EQ(ResourceManager::SpendResourceByType(ResourceAmount{MONEY, c.count}, c.clamp, transaction), c.enough);
      EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, transaction), c.after);
      // The map that was not chosen must be untouched: the balance keeps its full amount when
      // pending money is spent, and pending stays 0 when the balance is spent.
      EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, !transaction), transaction ? c.balance : 0);
      if (c.announced) {
        EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, c.after, transaction, false}));
      } else {
        EXPECT_THAT(listener.updates, IsEmpty());
      }
    }
  }
}

TEST_F(ResourceTest, SpendingAnAbsentTypeEntersItAtZero) {
  InitFrom({});
  EXPECT_FALSE(ResourceManager::SpendResourceByType(GEMS, 5, false, false));
  EXPECT_THAT(listener.updates, IsEmpty());
  // The refused spend still creates the entry, silently. A demand for 0 now succeeds, unlike for a
  // type the store has never met.
  EXPECT_TRUE(ResourceManager::HasResourceByType(GEMS, 0, false));
}

TEST_F(ResourceTest, NegativeCountsAreRefused) {
  InitFrom({{MONEY, 40}});
  listener.updates.clear();
  ResourceManager::AddResourceByType(MONEY, -5, false);
  // Clamping does not rescue a negative count. Both refused calls leave the 40 alone, send no
  // event and log one line, two in total.
  EXPECT_FALSE(ResourceManager::SpendResourceByType(MONEY, -5, true, false));
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 40);
  EXPECT_THAT(listener.updates, IsEmpty());
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ResourceTest, CompleteTransactionMovesPendingIntoTheBalance) {
  InitFrom({{MONEY, 40}});
  ResourceManager::AddResourceByType(MONEY, 7, true);
  listener.updates.clear();

  ResourceManager::CompleteTransaction();
  // The balance is announced first, with the add flag and the new total 40 + 7 = 47, and then the
  // emptied pending amount.
  EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, 47, false, true}, Update{MONEY, 0, true, false}));
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 47);
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, true), 0);
  EXPECT_FALSE(ResourceManager::HasResourceByType(MONEY, 0, true));  // the pending map is empty
  EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(MONEY), 7);

  // An empty transaction is committed too: nothing moves and the last one is forgotten.
  listener.updates.clear();
  ResourceManager::CompleteTransaction();
  EXPECT_THAT(listener.updates, IsEmpty());
  EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(MONEY), 0);
}

TEST_F(ResourceTest, MoneyPickedUpWhileCommittingStaysPending) {
  InitFrom({{MONEY, 40}});
  ResourceManager::AddResourceByType(MONEY, 7, true);
  bool picked = false;
  listener.onUpdate = [&] {
    // Adding sends an event that calls this function again, so the flag is set before the call.
    // Without it the callback would recurse endlessly.
    if (!std::exchange(picked, true)) ResourceManager::AddResourceByType(MONEY, 1, true);
  };
  ResourceManager::CompleteTransaction();
  // The 7 being committed reaches the balance, and the 1 added from inside the event is neither
  // lost nor committed with it: it waits for the next transaction.
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 47);
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, true), 1);
  EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(MONEY), 7);
}

TEST_F(ResourceTest, DiscardTransactionDropsPendingOnly) {
  InitFrom({{MONEY, 40}});
  ResourceManager::AddResourceByType(MONEY, 2, true);
  ResourceManager::CompleteTransaction();
  ResourceManager::AddResourceByType(MONEY, 7, true);
  listener.updates.clear();

  ResourceManager::DiscardTransaction();
  EXPECT_THAT(listener.updates, ElementsAre(Update{MONEY, 0, true, false}));
  // 40 + 2 from the committed transaction. The discarded 7 reaches neither the balance nor the
  // record of the previous transaction, which stays 2.
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, false), 42);
  EXPECT_EQ(ResourceManager::HasResourceByType(MONEY, true), 0);
  EXPECT_EQ(ResourceManager::HasPrevTransactionResourceByType(MONEY), 2);
}

TEST_F(ResourceTest, RandomCountIsDrawnFromTheHalfOpenRange) {
  ScriptedRandom random({12});
  // The 999 passed in is only replaced: the type is kept and the count is the scripted draw of 12.
  EXPECT_EQ(ResourceManager::GetRandomCountResource({MONEY, 999}, {10, 20}), (ResourceAmount{MONEY, 12}));
  EXPECT_THAT(random.ranges(), ElementsAre(std::pair(10, 20)));
}
