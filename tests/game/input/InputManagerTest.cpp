/*
 * Plays touches into a small scene, frame by frame, and checks which events the input component
 * puts on the bus. The fixture's observer turns moves and play events into strings in one list,
 * which the tests clear and compare. A new manager ignores touches, so most tests call Release
 * before they tap. The first tap that gets through also emits Game.Play, so tests that care only
 * about moves spend it first and then clear the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GEMP.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "input/InputManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One input manager on a 1080-pixel-wide screen, started and released as the interface does.
class InputManagerTest : public BusTest {
 protected:
  static constexpr float kMiddle = 540;
  static constexpr engine::Vector2 kLeft{100, 900};
  static constexpr engine::Vector2 kRight{1000, 900};

  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    scene.input().SetScreenSize(1080, 1920);
    input = &scene.CreateObject("InputManager").AddComponent<InputManager>();
    Step();
    // The observer goes in after the first Step, so start-up events are not recorded. It keeps
    // just moves and play; the other events the tests emit never show up in the list.
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      if (event == EventValue(EventType::Input::Left) || event == EventValue(EventType::Input::Right)) {
        emitted.push_back(event.FullName() + " " + std::to_string(payload.As<int>()));
      } else if (event == EventValue(EventType::Game::Play)) {
        emitted.push_back(event.FullName());
      }
    });
  }

  void TearDown() override {
    // The observer captures this fixture, so it must be gone before the fixture is.
    GEMP::SetEmitObserver(nullptr);
    BusTest::TearDown();
  }

  void Release() {
    GEMP::Emit(EventType::Game::LoadingFinish);
    GEMP::Emit(EventType::InputManager::InputBlock, false);
  }

  void Step() { scene.Step(1.0f / 30.0f); }

  // A touch that begins in one frame and ends in the next.
  void Tap(engine::Vector2 at, int finger = 0) {
    scene.input().Press(finger, at);
    scene.input().Release(finger, at);
    Step();
    Step();
  }

  // Builds the text the observer would record for a move. It reads the player id from DataManager,
  // so it needs the Configure call in SetUp.
  static std::string Move(const char* side) {
    return std::string("Input.") + side + " " + std::to_string(DataManager::BaseData().DefaultPlayerId);
  }

  engine::Scene scene;
  InputManager* input = nullptr;
  std::vector<std::string> emitted;
};

}  // namespace

TEST_F(InputManagerTest, TheHalfOfTheScreenPicksTheSideAndTheFirstTapAlsoStartsPlay) {
  EXPECT_FLOAT_EQ(input->halfWidth(), kMiddle);
  struct Case {
    float x;
    std::vector<std::string> moves;
  };
  // Half of 1080 is 540: 539.5 goes left, 540.5 goes right, and exactly 540 moves neither way,
  // though a first tap there still starts play.
  const Case cases[] = {{100, {Move("Left")}}, {kMiddle - 0.5f, {Move("Left")}}, {kMiddle, {}},
                        {kMiddle + 0.5f, {Move("Right")}}, {1079, {Move("Right")}}};
  for (const Case& c : cases) {
    // TryAgain blocks input and re-arms the first touch, so each case gets its own Game.Play.
    GEMP::Emit(EventType::Game::TryAgain);
    Release();
    emitted.clear();
    Tap({c.x, 900});
    std::vector<std::string> expected{"Game.Play"};
    expected.insert(expected.end(), c.moves.begin(), c.moves.end());
    EXPECT_EQ(emitted, expected) << c.x;
    emitted.clear();
    Tap({c.x, 900});
    EXPECT_EQ(emitted, c.moves) << "later taps only move, x = " << c.x;
  }
}

TEST_F(InputManagerTest, NothingHappensUntilLoadingFinishesAndTheInterfaceReleasesInput) {
  Tap(kLeft);
  GEMP::Emit(EventType::Game::LoadingFinish);
  // Taps dropped here do not use up the first touch: the third tap still emits Game.Play.
  Tap(kLeft);
  EXPECT_THAT(emitted, IsEmpty());
  GEMP::Emit(EventType::InputManager::InputBlock, false);
  Tap(kLeft);
  EXPECT_THAT(emitted, ElementsAre("Game.Play", Move("Left")));
}

TEST_F(InputManagerTest, OnlyTheFirstFingerInTheFrameItLandsCounts) {
  Release();
  Tap(kLeft);
  emitted.clear();
  scene.input().Press(0, kLeft);
  Step();
  Step();  // held: stationary
  // Neither a second finger landing on the right nor the first one sliding there adds a move; the
  // one Left comes from the first press.
  scene.input().Press(1, kRight);
  Step();
  scene.input().Move(0, kRight);
  Step();
  scene.input().Release(0, kRight);
  scene.input().Release(1, kRight);
  Step();
  Step();
  EXPECT_THAT(emitted, ElementsAre(Move("Left")));
}

TEST_F(InputManagerTest, TapsDuringABlockOrPauseAreDroppedNotQueued) {
  Release();
  Tap(kLeft);
  emitted.clear();
  GEMP::Emit(EventType::InputManager::InputBlock, true);
  Tap(kRight);
  GEMP::Emit(EventType::InputManager::InputBlock, false);
  // An extra frame after the block is lifted, in which a queued tap would show itself.
  Step();
  GEMP::Emit(EventType::Game::PlayerLose);
  Tap(kRight);
  GEMP::Emit(EventType::Game::Pause);
  Tap(kRight);
  EXPECT_THAT(emitted, IsEmpty());

  GEMP::Emit(EventType::Game::Continue);  // unpauses and re-arms the first touch
  Tap(kRight);
  EXPECT_THAT(emitted, ElementsAre("Game.Play", Move("Right")));
}

TEST_F(InputManagerTest, TryAgainAndTheEndOfTheTutorialGoBackToTheStart) {
  for (EventValue reset : {EventValue(EventType::Game::TryAgain), EventValue(EventType::Tutorial::TutorialComplete),
                           EventValue(EventType::Tutorial::AllTutorialStageCompleted)}) {
    Release();
    Tap(kLeft);
    GEMP::Emit(reset);
    EXPECT_TRUE(input->isInputBlocked() && input->isGamePaused() && input->isFirstTouch()) << reset.FullName();
    emitted.clear();
    GEMP::Emit(EventType::Game::LoadingFinish);
    Tap(kLeft);  // still blocked
    GEMP::Emit(EventType::Game::Play);
    // The observer also recorded the Game.Play emitted just above. That event lifts the block but
    // leaves the first touch armed, so the next tap emits its own.
    emitted.clear();
    Tap(kLeft);
    EXPECT_THAT(emitted, ElementsAre("Game.Play", Move("Left"))) << reset.FullName();
  }
}

TEST_F(InputManagerTest, ADestroyedManagerLeavesTheBus) {
  // The input pointer must not be used after this; the Step gives the scene a frame to finish the
  // removal before the emit.
  scene.Destroy(&input->gameObject());
  Step();
  GEMP::Emit(EventType::InputManager::InputBlock, false);  // would reach a freed listener
  SUCCEED();
}
