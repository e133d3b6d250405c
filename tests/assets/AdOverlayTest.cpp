/*
 * Drives the advertising manager and its overlay through a scene that the tests step by hand.
 * Watch sends a request carrying two events, and the emit observer records the events named
 * "Game.", so outcomes shows which of the two came back. A test requests an advertisement, steps
 * some frames, finds the overlay's objects by name, closes it, and steps again before it checks
 * outcomes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AdTemplates.h"
#include "core/GEMP.h"
#include "core/GEMPMessage.h"
#include "core/messages/AD_Message.h"
#include "data/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/BusTest.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"
#include "ui/AdvertisementOverlay.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Thirty steps make one second, the length SetUp gives both kinds of advertisement.
constexpr float kFrame = 1.0f / 30.0f;

// The advertising manager as the game places it, over a local provider that fills at once
// and plays one-second advertisements; the request's two events tell reward from forfeit.
class AdOverlayTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    LocalAdvertisingProvider::Settings settings;
    settings.mode = LocalAdvertisingProvider::Mode::ready;
    settings.rewardedLength = 1;
    settings.interstitialLength = 1;
    AddAdManager(*scene, std::make_unique<LocalAdvertisingProvider>(settings));
    // The observer captures this fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    GEMP::SetEmitObserver([this](EventValue event, const Payload&) {
      if (event.FullName().starts_with("Game.")) outcomes.push_back(event.FullName());
    });
    Frames(1);
  }

  void TearDown() override {
    // The scene is destroyed here, ahead of the base fixture's own teardown, not later with the
    // members.
    scene.reset();
    GEMP::SetEmitObserver(nullptr);
    BusTest::TearDown();
  }

  // The first event of the pair stands for a finished advertisement, the second for a forfeited
  // reward.
  static void Watch(ADType type) {
    GEMP::Emit(EventType::AD::Watch, AD_Message(GEMPMessage(EventType::Game::Continue, EventType::Game::TryAgain), type));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene->Step(kFrame);
  }

  bool Shown(const std::string& name) const { return scene->FindObject(name) != nullptr; }
  // A missing object gives "(hidden)", so a failed expectation prints text instead of crashing on
  // null.
  std::string TextOf(const std::string& name) const {
    engine::GameObject* object = scene->FindObject(name);
    return object ? object->GetComponent<engine::Text>()->text : "(hidden)";
  }
  // The overlay must be up, as the button is looked up without a null check.
  bool PressClose() { return scene->FindObject("ADCloseButton")->GetComponent<engine::Button>()->Click(); }

  engine::Platform platform = engine::Platform::ForTests();
  // Declared after platform, whose address it takes, and so destroyed before it; the optional lets
  // TearDown end the scene early.
  std::optional<engine::Scene> scene{std::in_place, &platform};
  std::vector<std::string> outcomes;
};

TEST_F(AdOverlayTest, TheOverlayIsUpOnlyWhileAnAdvertisementIsOnScreenAndAboveEveryOtherCanvas) {
  EXPECT_FALSE(Shown("ADOverlay"));
  engine::GameObject& main = scene->CreateObject("MainCanvas");
  // An ordinary canvas with a high order of 50, which the overlay's canvas must exceed.
  main.AddComponent<engine::Canvas>().sortOrder = 50;

  Watch(ADType::Rewarded);
  Frames(2);
  ASSERT_TRUE(Shown("ADOverlay"));
  EXPECT_EQ(TextOf("ADOverlayTitle"), "AD");
  EXPECT_EQ(TextOf("ADOverlayKind"), "Rewarded video");
  // Two frames leave about 0.93 s of the one second, still shown as 1.
  EXPECT_EQ(TextOf("ADOverlayCountdown"), "Reward in 1");
  auto* overlayCanvas = scene->FindObject("ADOverlayCanvas")->GetComponent<engine::Canvas>();
  EXPECT_GT(overlayCanvas->sortOrder, 50);
  EXPECT_TRUE(overlayCanvas->IsRootCanvas());

  // With the two frames above this makes 32, just past the 30 of the countdown.
  Frames(30);
  EXPECT_EQ(TextOf("ADOverlayCountdown"), "Reward earned!");
  ASSERT_TRUE(PressClose());
  EXPECT_FALSE(Shown("ADOverlay"));  // gone with the press, not a frame later
  Frames(2);
  EXPECT_THAT(outcomes, ElementsAre("Game.Continue"));
  EXPECT_FALSE(ADManager::WatchingNow());
}

TEST_F(AdOverlayTest, ARewardedVideoClosedBeforeItsEndPaysNothing) {
  Watch(ADType::Rewarded);
  // Ten frames are a third of the video's length.
  Frames(10);
  ASSERT_TRUE(PressClose());
  Frames(2);
  EXPECT_THAT(outcomes, ElementsAre("Game.TryAgain"));
  EXPECT_FALSE(Shown("ADOverlay"));
  // 72 frames have now passed since the request, well beyond the 30 that would have earned the
  // reward.
  Frames(60);  // no late reward when the countdown would have run out
  EXPECT_THAT(outcomes, Not(Contains("Game.Continue")));
}

// An interstitial may be closed at any time, and waits for the close after its countdown.
TEST_F(AdOverlayTest, AnInterstitialCompletesWhenClosedEarlyOrLate) {
  // Three frames are 0.1 s, inside the countdown; sixty are 2 s, a second after its end.
  for (int framesShown : {3, 60}) {
    SCOPED_TRACE(framesShown);
    // Both rounds share one fixture, so the first round's event must not count in the second.
    outcomes.clear();
    Watch(ADType::Interstitial);
    Frames(framesShown);
    ASSERT_TRUE(Shown("ADOverlay"));
    EXPECT_EQ(TextOf("ADOverlayKind"), "Advertisement");
    EXPECT_EQ(TextOf("ADOverlayCountdown"), framesShown < 30 ? "Ends in 1" : "You may close it now");
    ASSERT_TRUE(PressClose());
    Frames(2);
    EXPECT_THAT(outcomes, ElementsAre("Game.Continue"));
  }
}

// In the window a touch reaches the overlay first, whatever the game's canvas shows under it,
// and a tap on the close mark ends the advertisement.
TEST_F(AdOverlayTest, TouchesLandOnTheOverlayAndATapOnTheCloseMarkEndsIt) {
  engine::GameObject& main = scene->CreateObject("MainCanvas");
  main.AddComponent<engine::Canvas>().sortOrder = 50;
  auto& events = main.AddComponent<engine::UiEventSystem>();
  engine::GameObject& screen = scene->CreateObject("Screen", &main);
  // Stretched over the whole canvas, the image takes the touch at the corner until the overlay
  // covers it.
  screen.AddComponent<engine::RectTransform>().Stretch();
  screen.AddComponent<engine::Image>();
  Frames(1);
  const engine::Vector2 corner{5, 5};
  EXPECT_EQ(events.Raycast(corner).object, &screen);
  Watch(ADType::Interstitial);
  Frames(2);
  EXPECT_EQ(events.Raycast(corner).object->name(), "ADOverlay");

  // Comes to (960, 1780) on a 1080 by 1920 screen.
  const engine::Vector2 closeMark{1080 - 50 - 70, 1920 - 70 - 70};  // the button's middle
  events.Process({{0, closeMark, {}, engine::TouchPhase::Began}});
  // Began and Ended at one point make the tap. No frame runs before the next check, so the overlay
  // has to go while the touch is being handled.
  events.Process({{0, closeMark, {}, engine::TouchPhase::Ended}});
  EXPECT_FALSE(Shown("ADOverlay"));
  Frames(2);
  EXPECT_THAT(outcomes, ElementsAre("Game.Continue"));
}

}  // namespace
