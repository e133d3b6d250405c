/*
 * Checks how a BotInputForTutorial turns a prepared route into Input events on the bus. The
 * fixture places the bot at the start of its route, gives it an id and sets the game running. A
 * test then calls Wake to tell it that its die may jump, lets frames pass, and reads through
 * Commands the Input events among all that were emitted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/messages/BotJumpInfo.h"
#include "game/tutorial/TutorialSceneFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BotInputForTutorialTest : public TutorialSceneTest {
 protected:
  void SetUp() override {
    TutorialSceneTest::SetUp();
    managerObject = scene.Instantiate("BotInputForTutorial");
    bot = managerObject->GetComponent<BotInputForTutorial>();
    // The turns follow from the second coordinate: from (2, 1) to (3, 2) it grows, which is Right,
    // to (4, 2) it stays, which is Forward, and to (5, 1) it shrinks, which is Left. The delay of
    // 9 seconds is there to show up if anything but the first delay were used.
    BotTutorialPath route{1, {{2, 1}, {3, 2}, {4, 2}, {5, 1}}, {0.5f, 9.0f}, 4};
    bot->PrepareBotAndOccupyStartPosition(route, {2, 1});
    bot->SetCharacterId(kId);
    Frames(1);  // it starts and listens
    SetGameRunning(true);
  }

  static void Wake(int id, bool ready = true) {
    BotJumpInfo info;
    info.IsReadyToJump = ready;
    info.BotId = id;
    GEMP::Emit(EventType::BotAI::ReadyToJump, info);
  }

  std::vector<std::string> Commands() const {
    std::vector<std::string> kept;
    for (const std::string& name : emitted) {
      if (name.starts_with("Input.")) kept.push_back(name);
    }
    return kept;
  }

  static constexpr int kId = 1;
  BotInputForTutorial* bot = nullptr;
};

}  // namespace

TEST_F(BotInputForTutorialTest, AWokenBotWalksItsRouteOneCommandPerDelayThenStays) {
  Frames(30);
  EXPECT_THAT(Commands(), IsEmpty()) << "it waits to be woken";
  Wake(kId + 1);
  Frames(30);
  EXPECT_THAT(Commands(), IsEmpty()) << "another bot's wake-up is not its own";
  Wake(kId);
  Frames(1);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right"));
  EXPECT_EQ(bot->currentPosition(), (engine::Vector2Int{3, 2}));
  Frames(14);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right")) << "only the first delay counts, and it is half a second";
  // The second command is due in the 15th or 16th frame after the first.
  Frames(2);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right", "Input.Forward"));
  Frames(40);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right", "Input.Forward", "Input.Left", "Input.Stay"));
  EXPECT_EQ(bot->currentPosition(), (engine::Vector2Int{5, 1}));
  // At the end of the route the bot does not fall silent but repeats Stay at the same pace.
  Frames(12);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right", "Input.Forward", "Input.Left", "Input.Stay", "Input.Stay"));
}

TEST_F(BotInputForTutorialTest, ItHoldsItsCommandsWhileTheGameIsPausedOrItsDieIsInTheAir) {
  Wake(kId);
  // The bot is already awake, so only the paused game holds it back. The wake-up is not lost: its
  // command comes in the first frame after the game runs again.
  SetGameRunning(false);
  Frames(30);
  EXPECT_THAT(Commands(), IsEmpty());
  SetGameRunning(true);
  Frames(1);
  Wake(kId, false);  // the jump has begun
  // Long enough for a further command at half a second each, so the single Right shows that the
  // bot waits for its die to land.
  Frames(30);
  EXPECT_THAT(Commands(), ElementsAre("Input.Right"));
}

TEST_F(BotInputForTutorialTest, OnlyItsOwnDiesRemovalTakesTheControllerAway) {
  GEMP::Emit(EventType::Character::Remove, kId + 1);
  Frames(1);
  EXPECT_NE(scene.FindObject("BotInputForTutorial"), nullptr);
  GEMP::Emit(EventType::Character::Remove, kId);
  Frames(1);
  EXPECT_EQ(scene.FindObject("BotInputForTutorial"), nullptr);
  // The object no longer exists, so the fixture must not keep its pointer.
  managerObject = nullptr;
}
