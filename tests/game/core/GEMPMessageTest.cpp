/*
 * The tests register a listener on the bus, emit a message's completion or failure, and compare
 * the recorded calls. A message sends at most one of its two events, and its _isSend flag is the
 * guard. The flag belongs to the single object, so two copies taken before sending can each send
 * once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "BusTest.h"
#include "TestListeners.h"
#include "core/GEMPMessage.h"
#include "core/messages/AD_Message.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Completion is Input.Left, failure Input.Right; the payload tells which message travelled.
class GEMPMessageTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    GEMP::AddAllInterfaceListeners(&input);
  }

  Calls calls;
  InputListener input{"input", calls};
  GEMPMessage message{EventType::Input::Left, EventType::Input::Right, 1, 2};
};

TEST_F(GEMPMessageTest, CompleteEmitsOnceAndBlocksTheFailure) {
  EXPECT_FALSE(message._isSend);
  message.EmitCompleteEvent();
  message.EmitCompleteEvent();
  message.EmitFailEvent();
  EXPECT_TRUE(message._isSend);
  EXPECT_THAT(calls, ElementsAre("input.Left:1"));
}

TEST_F(GEMPMessageTest, FailEmitsOnceAndBlocksTheCompletion) {
  message.EmitFailEvent();
  message.EmitFailEvent();
  message.EmitCompleteEvent();
  EXPECT_THAT(calls, ElementsAre("input.Right:2"));
}

TEST_F(GEMPMessageTest, WithoutAFailEventFailingLeavesTheMessageUnsent) {
  GEMPMessage noFail(EventType::Input::Left, std::nullopt, 5);
  noFail.EmitFailEvent();
  EXPECT_FALSE(noFail._isSend);
  EXPECT_THAT(calls, IsEmpty());

  noFail.EmitCompleteEvent();
  EXPECT_THAT(calls, ElementsAre("input.Left:5"));
}

TEST_F(GEMPMessageTest, TheGuardBelongsToEachCopy) {
  const AD_Message request(message, ADType::Rewarded);
  message.EmitCompleteEvent();

  // request copied the message before it was emitted, so held starts with an unset flag and may
  // still send its failure, although message has completed.
  GEMPMessage held = request.GEMPMess;  // as the advertising manager keeps it
  EXPECT_FALSE(held._isSend);
  held.EmitFailEvent();
  EXPECT_THAT(calls, ElementsAre("input.Left:1", "input.Right:2"));
}

TEST_F(GEMPMessageTest, AHandlerMayReplaceTheMessageBeingEmitted) {
  std::optional<GEMPMessage> pending(std::in_place, EventType::Input::Left, std::nullopt, 4);
  InputListener later("later", calls);
  GEMP::AddAllInterfaceListeners(&later);
  input.onMove = [&] { pending.emplace(EventType::Input::Forward, std::nullopt, 9); };  // a new request

  // input registered first, so its handler destroys the running message before later is called;
  // later must still get 4. The flag read afterwards belongs to the replacement, so emitting must
  // not set it after the dispatch.
  pending->EmitCompleteEvent();
  EXPECT_THAT(calls, ElementsAre("input.Left:4", "later.Left:4"));
  EXPECT_FALSE(pending->_isSend);
}

}  // namespace
