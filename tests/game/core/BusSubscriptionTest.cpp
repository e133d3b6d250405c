#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "BusTest.h"
#include "TestListeners.h"
#include "core/BusSubscription.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A listener that holds its own subscription, as the game's managers do.
struct SubscribedListener : GameListener {
  using GameListener::GameListener;
  BusSubscription subscription;
};

class BusSubscriptionTest : public BusTest {
 protected:
  Calls calls;
};

TEST_F(BusSubscriptionTest, ASecondSubscribeKeepsTheFirstAndCancellingTwiceIsQuiet) {
  SubscribedListener listener("a", calls);
  listener.subscription.Subscribe(&listener);
  listener.subscription.Subscribe(&listener);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("a.PlayGame"));

  listener.subscription.Cancel();
  listener.subscription.Cancel();
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("a.PlayGame"));
  EXPECT_FALSE(listener.subscription.subscribed());
  EXPECT_THAT(lines, IsEmpty()) << "no double-removal error";
}

TEST_F(BusSubscriptionTest, AListenerGoneTakesItselfOffTheBus) {
  std::optional<SubscribedListener> listener(std::in_place, "a", calls);
  listener->subscription.Subscribe(&*listener);
  const IEventBase* address = &*listener;
  listener.reset();
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(GEMP::IsListening(address));
}

// Tests clear the bus between cases; a listener that outlives the clear leaves without a word.
TEST_F(BusSubscriptionTest, AListenerTheClearedBusForgotLeavesQuietlyAndCanSubscribeAgain) {
  SubscribedListener listener("a", calls);
  listener.subscription.Subscribe(&listener);
  GEMP::ClearAllEvents();
  listener.subscription.Cancel();
  EXPECT_THAT(lines, IsEmpty());
  listener.subscription.Subscribe(&listener);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("a.PlayGame"));
}

}  // namespace
