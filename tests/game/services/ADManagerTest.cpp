/*
 * Tests the advertisement manager through its two sides: requests and results on the message bus,
 * and calls and callbacks at the provider. The fixture runs a scene frame by frame and records
 * emitted events as text, while FakeProvider lets a test decide what is loaded and which callbacks
 * arrive. A request runs from the Watch event through the provider's Show to a callback, whose
 * flag the manager's next update turns into events. The last tests drive the local provider by
 * hand and then under the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/GEMP.h"
#include "core/GEMPMessage.h"
#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/ShowHideADBlockScreen_Message.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "services/ADManager.h"
#include "services/AdvertisingListener.h"
#include "services/LocalAdvertisingProvider.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kinds = AdvertisingProvider::Kinds;

// At 30 frames a second the two-second watchdog corresponds to 60 frames, which the frame counts
// below are built around.
constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// An SDK whose loads and callbacks the test decides.
class FakeProvider : public AdvertisingProvider {
 public:
  void SetLogLevel(LogLevel level) override { logLevel = level; }
  void SetTesting(bool value) override { testing = value; }
  void Initialize(std::string_view key, Kinds kinds, bool consent) override {
    appKey = std::string(key);
    initialisedKinds = kinds;
    consentGiven = consent;
  }
  void SetListener(AdvertisingListener* value) override {
    // A null listener is how the manager detaches. It is noted in a flag owned by the test,
    // because the provider itself may be gone when the test looks.
    listener = value;
    if (!value && detached) *detached = true;
  }
  bool IsLoaded(Kinds kinds) const override { return (loaded & kinds) != 0; }
  // The call is recorded even when it fails, so tests can tell "not asked" from "asked and
  // refused". Showing does not use up what is loaded.
  bool Show(Kinds kinds) override {
    shown.push_back(kinds);
    return IsLoaded(kinds);
  }
  void Hide(Kinds kinds) override { hidden.push_back(kinds); }

  Kinds loaded = kNone;
  std::vector<Kinds> shown;
  std::vector<Kinds> hidden;
  AdvertisingListener* listener = nullptr;
  std::optional<LogLevel> logLevel;
  bool testing = false;
  std::string appKey;
  Kinds initialisedKinds = kNone;
  // Starts as true so that the false passed by the manager is noticed.
  bool consentGiven = true;
  bool* detached = nullptr;  // outlives the provider, which goes with its manager
};

// A scene with the manager over a provider, started, and the events it emitted since.
class ADManagerTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    // Settings are loaded up front, as several tests change the music switch before or during a
    // request. The observer goes in last, so nothing from this preparation is recorded.
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) { Record(event, payload); });
  }

  // The scene goes first: its manager leaves the bus before the bus is cleared.
  void TearDown() override {
    scene.reset();
    // The observer refers to this fixture, so it must not outlive it.
    GEMP::SetEmitObserver(nullptr);
    BusTest::TearDown();
  }

  // The provider has to be set before the first step, because that step starts the manager and
  // with it the provider. Events from the start are dropped, so a test sees only what it caused.
  ADManager& Start(std::unique_ptr<AdvertisingProvider> provider) {
    manager = &scene->CreateObject("ADManager").AddComponent<ADManager>();
    manager->SetProvider(std::move(provider));
    scene->Step(kFrame);
    events.clear();
    return *manager;
  }

  // The reference is taken before ownership moves to the manager. It stays usable as long as the
  // manager lives, and no longer.
  FakeProvider& StartWithFake(Kinds loaded = AdvertisingProvider::kNone) {
    auto provider = std::make_unique<FakeProvider>();
    provider->loaded = loaded;
    FakeProvider& fake = *provider;
    Start(std::move(provider));
    return fake;
  }

  // Sends a request the way the game does: one event for success and optionally one for failure.
  // Without the second, a failure emits no event of the request.
  static void Watch(ADType type, EventValue complete, std::optional<EventValue> fail = std::nullopt) {
    GEMP::Emit(EventType::AD::Watch, AD_Message(GEMPMessage(complete, fail), type));
  }

  // Runs whole frames of fixed length; 90 of them are 3 seconds.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene->Step(kFrame);
  }

  // Empties the record as it returns it, so each check covers just the events since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // Optional, so that TearDown can destroy the scene at a chosen moment and not only with the
  // fixture.
  std::optional<engine::Scene> scene{std::in_place};
  // Owned by the scene; it dangles once the object is destroyed.
  ADManager* manager = nullptr;
  std::vector<std::string> events;

 private:
  // Watch is left out because it is the test's own request. Payloads that matter are added in
  // brackets, giving texts such as "AD.ShowBlockScreen(true)" or "AD.ADLoaded(0)", where the
  // number is the value of the advertisement type.
  void Record(EventValue event, const Payload& payload) {
    if (event == EventValue(EventType::AD::Watch)) return;
    std::string text = event.FullName();
    if (const auto* block = payload.Record<ShowHideADBlockScreen_Message>()) {
      text += block->IsActive ? "(true)" : "(false)";
    }
    if (const auto* loaded = payload.Record<ADLoaded_Message>()) {
      text += "(" + std::to_string(static_cast<int>(loaded->ADType)) + ")";
    }
    events.push_back(text);
  }
};

TEST_F(ADManagerTest, StartInitialisesTheSdkForThreeKindsWithoutConsentAndListens) {
  auto provider = std::make_unique<FakeProvider>();
  FakeProvider& fake = *provider;
  auto& object = scene->CreateObject("ADManager");
  auto& adManager = object.AddComponent<ADManager>();
  // The flag and the key must be in place before the first step, since starting the manager passes
  // them on to the provider.
  adManager.IsTesting = true;
  adManager.appKey = kKey;
  adManager.SetProvider(std::move(provider));
  scene->Step(kFrame);

  EXPECT_EQ(fake.appKey, kKey);
  EXPECT_EQ(fake.initialisedKinds,
            AdvertisingProvider::kInterstitial | AdvertisingProvider::kBanner | AdvertisingProvider::kRewardedVideo);
  EXPECT_FALSE(fake.consentGiven);
  EXPECT_TRUE(fake.testing);
  EXPECT_EQ(fake.logLevel, AdvertisingProvider::LogLevel::verbose);
  EXPECT_NE(fake.listener, nullptr);
  // As long as the key used in these tests.
  EXPECT_EQ(ADManager::DefaultAppKey().size(), 48u);

  // Lives in the test because the fake is destroyed together with the manager.
  bool detached = false;
  fake.detached = &detached;
  scene->Destroy(&object);
  scene->Step(kFrame);
  EXPECT_TRUE(detached);  // no callback can reach a dead manager
}

TEST_F(ADManagerTest, AWatchedVideoPausesMusicBlocksTheScreenAndCompletesAtTheNextFrame) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo);

  Watch(ADType::Rewarded, EventType::Game::Continue);

  // Both events and the call to Show happen inside the request itself, before any frame has run.
  EXPECT_THAT(Take(), ElementsAre("Audio.PauseBackgroundMusic", "AD.ShowBlockScreen(true)"));
  EXPECT_THAT(fake.shown, ElementsAre(AdvertisingProvider::kRewardedVideo));
  EXPECT_TRUE(ADManager::WatchingNow());
  EXPECT_TRUE(ADManager::ScreenBlocked());

  Frames(1);
  EXPECT_FALSE(ADManager::ScreenBlocked());  // only for the frame the advertisement went up
  fake.listener->OnRewardedVideoShown();
  fake.listener->OnRewardedVideoClosed(true);
  EXPECT_THAT(Take(), IsEmpty());  // callbacks only raise flags
  EXPECT_TRUE(ADManager::WatchingNow());

  Frames(1);
  // Music and screen are restored before the request's own event goes out, so whoever handles it
  // finds the game usable again.
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.Continue"));
  EXPECT_FALSE(ADManager::WatchingNow());
  Frames(90);  // the watchdog was stopped with the outcome
  EXPECT_THAT(Take(), IsEmpty());
}

// How the advertisement ends decides which event of the request goes out.
struct Ending {
  const char* name;
  ADType type;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*end)(AdvertisingListener&);
  const char* expected;  // the request's event emitted after the blocker comes down
};

class ADManagerEndingTest : public ADManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ADManagerEndingTest, ExactlyOneOfTheRequestsEventsGoesOut) {
  const Ending& ending = GetParam();
  // Both kinds are loaded, so the requested type alone decides which one is shown.
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo | AdvertisingProvider::kInterstitial);
  // Success and failure get different events, otherwise a mix-up would not show.
  Watch(ending.type, EventType::AD::WinReward, EventType::Game::TryAgain);
  Take();

  // The whole sequence of callbacks arrives between two updates, and a single frame must settle
  // it.
  ending.end(*fake.listener);
  Frames(1);

  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", ending.expected));
  EXPECT_FALSE(ADManager::WatchingNow());
  // A callback arriving after the outcome ends nothing more.
  fake.listener->OnRewardedVideoClosed(false);
  fake.listener->OnInterstitialClosed();
  Frames(90);
  EXPECT_THAT(Take(), IsEmpty());
}

// The flag passed with the close decides a rewarded video: true pays, false fails the request. For
// an interstitial, closing it is already success. In the last row both outcomes are raised before
// one update; success wins and the failure event must not follow. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, ADManagerEndingTest,
    ::testing::Values(
        Ending{"RewardedWatchedToTheEnd", ADType::Rewarded,
               [](AdvertisingListener& l) {
                 l.OnRewardedVideoShown();
                 l.OnRewardedVideoFinished();
                 l.OnRewardedVideoClosed(true);
               },
               "AD.WinReward"},
        Ending{"RewardedClosedEarlyPaysNothing", ADType::Rewarded,
               [](AdvertisingListener& l) {
                 l.OnRewardedVideoShown();
                 l.OnRewardedVideoClosed(false);
               },
               "Game.TryAgain"},
        Ending{"InterstitialClosed", ADType::Interstitial,
               [](AdvertisingListener& l) {
                 l.OnInterstitialShown();
                 l.OnInterstitialClosed();
               },
               "AD.WinReward"},
        Ending{"FinishedAndFailedInOneFrame", ADType::Rewarded,
               [](AdvertisingListener& l) {
                 l.OnRewardedVideoClosed(true);
                 l.OnRewardedVideoClosed(false);
               },
               "AD.WinReward"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// The next game (a second headless run, the next test) starts with nothing on screen.
TEST_F(ADManagerTest, AManagerDestroyedWhileAnAdvertisementShowsLeavesNothingWatchedOrBlocked) {
  StartWithFake(AdvertisingProvider::kRewardedVideo);
  Watch(ADType::Rewarded, EventType::Game::Continue);
  ASSERT_TRUE(ADManager::WatchingNow());
  ASSERT_TRUE(ADManager::ScreenBlocked());
  // The state is read through static functions that need no manager, so a manager that goes away
  // in the middle of a request has to clear it.
  scene->Destroy(&manager->gameObject());
  Frames(1);
  EXPECT_FALSE(ADManager::WatchingNow());
  EXPECT_FALSE(ADManager::ScreenBlocked());
}

TEST_F(ADManagerTest, NothingLoadedFailsAtTheNextFrameAfterRestoringMusicAndScreen) {
  // The loaded interstitial must not be offered in place of the rewarded video.
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kInterstitial);

  // A rewarded video is asked for; only an interstitial is there.
  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  // The failure is not emitted from within the request. Until the next frame the request counts as
  // running, but the screen is not blocked, as nothing went up.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(fake.shown, IsEmpty());
  EXPECT_TRUE(ADManager::WatchingNow());
  EXPECT_FALSE(ADManager::ScreenBlocked());

  Frames(1);
  // The restoring events go out even though no pause or block came before them, so listeners must
  // cope with that.
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));
  EXPECT_FALSE(ADManager::WatchingNow());
}

TEST_F(ADManagerTest, ARestartWithNoInterstitialRestartsOnceAndContinueWithoutFailureJustEnds) {
  StartWithFake();

  // Success and failure name the same event, as for a restart that happens with or without an
  // advertisement; it must still go out once.
  Watch(ADType::Interstitial, EventType::Game::TryAgain, EventType::Game::TryAgain);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));

  // No failure event was given, so ending the request only restores music and screen.
  Watch(ADType::Rewarded, EventType::Game::Continue);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)"));
  EXPECT_FALSE(ADManager::WatchingNow());

  // The kind nothing requests maps to no kind at all, so it can never be shown.
  Watch(ADType::NonSkippable, EventType::AD::WinReward, EventType::Game::TryAgain);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));
}

TEST_F(ADManagerTest, ASecondRequestWhileOneRunsIsDroppedWithoutAnyEvent) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo | AdvertisingProvider::kInterstitial);
  Watch(ADType::Rewarded, EventType::Game::Continue);
  Take();
  fake.listener->OnRewardedVideoShown();
  Frames(1);

  // Neither event of the dropped request goes out, not even the one for failure, and the provider
  // is not asked: the number of calls to Show stays at 1.
  Watch(ADType::Interstitial, EventType::Game::TryAgain, EventType::Game::TryAgain);
  Frames(1);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(fake.shown.size(), 1u);
  EXPECT_TRUE(ADManager::WatchingNow());

  // The first request was not disturbed by the dropped one and still ends with its own event.
  fake.listener->OnRewardedVideoClosed(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.Continue"));

  // Idle again: the next request goes through.
  Watch(ADType::Interstitial, EventType::Game::TryAgain, EventType::Game::TryAgain);
  EXPECT_EQ(fake.shown.size(), 2u);
}

TEST_F(ADManagerTest, TheWatchdogFailsARequestNeverReportedOnScreenAfterTwoSeconds) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo);
  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  Take();

  Frames(59);  // 59 frames: just short of 2 s
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(ADManager::WatchingNow());

  // Together 62 frames, about 2.07 seconds, which leaves room for the extra frame between raising
  // the flag and handling it.
  Frames(3);  // the routine raises the flag, the next update handles it
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));
  EXPECT_FALSE(ADManager::WatchingNow());

  // The video reported closed after all has no request left to end.
  fake.listener->OnRewardedVideoClosed(true);
  Frames(1);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ADManagerTest, AShownAdvertisementOutlivesTheWatchdog) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo);
  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  // Reporting the video as shown is what keeps the watchdog from failing the request.
  fake.listener->OnRewardedVideoShown();  // even before the show call has returned its frame
  Take();

  // Ten seconds, five times the watchdog's limit.
  Frames(300);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(ADManager::WatchingNow());
  fake.listener->OnRewardedVideoClosed(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.Continue"));
}

TEST_F(ADManagerTest, MusicOffBeforeTheAdvertisementIsNotResumedOnEitherOutcome) {
  // Switched off before the request, which is when the manager notes whether music should come
  // back.
  DataManager::GameSettings().EnableMusic = false;
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo);

  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  fake.listener->OnRewardedVideoClosed(true);
  Frames(1);
  // The pause is emitted whatever the setting; only the resume depends on it.
  EXPECT_THAT(Take(), ElementsAre("Audio.PauseBackgroundMusic", "AD.ShowBlockScreen(true)",
                                  "AD.ShowBlockScreen(false)", "Game.Continue"));

  // The same rule for a request that fails at once: no pause, no blocker going up, and no resume
  // either.
  fake.loaded = AdvertisingProvider::kNone;
  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("AD.ShowBlockScreen(false)", "Game.TryAgain"));
}

TEST_F(ADManagerTest, TheMusicSettingIsTakenWhenTheRequestStarts) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kRewardedVideo);
  Watch(ADType::Rewarded, EventType::Game::Continue);
  DataManager::GameSettings().EnableMusic = false;  // switched meanwhile
  fake.listener->OnRewardedVideoClosed(true);
  Frames(1);
  // Music was on when the request began, so the resume is emitted although the switch is now off.
  EXPECT_THAT(Take(), ElementsAre("Audio.PauseBackgroundMusic", "AD.ShowBlockScreen(true)",
                                  "Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.Continue"));
}

TEST_F(ADManagerTest, PausingTheApplicationDuringARequestStoresTheMusicSettingFromBeforeIt) {
  StartWithFake(AdvertisingProvider::kRewardedVideo);
  Watch(ADType::Rewarded, EventType::Game::Continue);
  DataManager::GameSettings().EnableMusic = false;
  // Pausing in the middle of a request writes back the noted setting, so the value true replaces
  // the false set just above.
  scene->ApplicationPause(true);
  EXPECT_TRUE(DataManager::GameSettings().EnableMusic);

  DataManager::GameSettings().EnableMusic = false;
  // 63 frames are 2.1 seconds, past the watchdog, since the fake never reports the video as shown.
  // With no request running, the pause must leave the setting alone.
  Frames(63);  // the watchdog ends the request
  scene->ApplicationPause(true);
  EXPECT_FALSE(DataManager::GameSettings().EnableMusic);  // idle: left alone
}

TEST_F(ADManagerTest, BannerEventsShowAndHideTheSdksBanner) {
  FakeProvider& fake = StartWithFake();
  // Banners go straight to the provider in the same call, without a request, a blocker or a wait
  // for a frame. The manager asks even though nothing is loaded.
  GEMP::Emit(EventType::AD::ShowBanner);
  GEMP::Emit(EventType::AD::HideBanner);
  EXPECT_THAT(fake.shown, ElementsAre(AdvertisingProvider::kBanner));
  EXPECT_THAT(fake.hidden, ElementsAre(AdvertisingProvider::kBanner));
}

TEST_F(ADManagerTest, ALoadedRewardedVideoIsAnnouncedOnTheGameThreadAtTheNextFrame) {
  FakeProvider& fake = StartWithFake();
  // The callback runs on another thread and may only leave a flag; the join makes sure it has
  // finished before the test looks.
  std::thread sdk([&] { fake.listener->OnRewardedVideoLoaded(); });
  sdk.join();
  EXPECT_THAT(Take(), IsEmpty());
  // Availability is asked of the provider, not remembered from the callback, so the fake has to be
  // told separately.
  fake.loaded = AdvertisingProvider::kRewardedVideo;

  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("AD.ADLoaded(0)"));
  EXPECT_TRUE(ADManager::IsRewardAdvAvailable());
  EXPECT_FALSE(ADManager::IsInterstitialAdvAvailable());
}

TEST_F(ADManagerTest, CallbacksFromAnotherThreadAreHandledInTheUpdate) {
  FakeProvider& fake = StartWithFake(AdvertisingProvider::kInterstitial);
  Watch(ADType::Interstitial, EventType::Game::TryAgain, EventType::Game::TryAgain);
  Take();
  // Shown and closed both arrive before the next update, from outside the game thread, and must
  // still end the request once with its success event.
  std::thread sdk([&] {
    fake.listener->OnInterstitialShown();
    fake.listener->OnInterstitialClosed();
  });
  sdk.join();
  EXPECT_THAT(Take(), IsEmpty());
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));
}

TEST_F(ADManagerTest, WithoutAManagerOrProviderNothingIsAvailableAndRequestsFail) {
  // Asked before any manager exists; the static query has to answer false.
  EXPECT_FALSE(ADManager::IsRewardAdvAvailable());
  // A manager without a provider: the banner event must pass without harm, and a request takes the
  // same failing path as one with nothing loaded.
  Start(nullptr);
  EXPECT_FALSE(ADManager::IsInterstitialAdvAvailable());
  GEMP::Emit(EventType::AD::ShowBanner);
  Watch(ADType::Rewarded, EventType::Game::Continue, EventType::Game::TryAgain);
  Take();
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "Game.TryAgain"));
}

// The local provider, alone and under the manager.
class LocalProviderTest : public ADManagerTest {
 protected:
  // Records the callbacks as names.
  class Recorder : public AdvertisingListener {
   public:
    void OnInterstitialLoaded() override { calls.push_back("interstitial loaded"); }
    void OnInterstitialShown() override { calls.push_back("interstitial shown"); }
    void OnInterstitialShowFailed() override { calls.push_back("interstitial show failed"); }
    void OnInterstitialClosed() override { calls.push_back("interstitial closed"); }
    void OnRewardedVideoLoaded() override { calls.push_back("rewarded loaded"); }
    void OnRewardedVideoShown() override { calls.push_back("rewarded shown"); }
    void OnRewardedVideoShowFailed() override { calls.push_back("rewarded show failed"); }
    void OnRewardedVideoFinished() override { calls.push_back("rewarded finished"); }
    // The outcome goes into the text, so one comparison covers both the order and the flag.
    void OnRewardedVideoClosed(bool finished) override {
      calls.push_back(finished ? "rewarded closed finished" : "rewarded closed early");
    }
    void OnBannerLoaded() override { calls.push_back("banner loaded"); }
    std::vector<std::string> calls;
  };

  static constexpr Kinds kAll =
      AdvertisingProvider::kInterstitial | AdvertisingProvider::kBanner | AdvertisingProvider::kRewardedVideo;

  // Loading takes 1 second in slow mode and a rewarded video lasts 2. The listener is set before
  // initialising, so that no callback is missed. Calling this again replaces the provider but
  // keeps the recorded calls until Calls empties them.
  LocalAdvertisingProvider& Make(LocalAdvertisingProvider::Mode mode, Kinds kinds = kAll) {
    LocalAdvertisingProvider::Settings settings;
    settings.mode = mode;
    settings.loadDelay = 1;
    settings.rewardedLength = 2;
    local = std::make_unique<LocalAdvertisingProvider>(settings);
    local->SetListener(&recorder);
    local->Initialize(kKey, kinds, false);
    return *local;
  }

  // Goes in steps of 0.1 seconds, as a game would, not in one jump. The small allowance keeps
  // rounding in the sum from adding a step: 0.9 gives nine steps and 1 gives ten.
  void Advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) local->Advance(0.1f);
  }

  std::vector<std::string> Calls() { return std::exchange(recorder.calls, {}); }

  // Declared before the provider and so destroyed after it, because the provider holds a pointer
  // to it.
  Recorder recorder;
  std::unique_ptr<LocalAdvertisingProvider> local;
};

TEST_F(LocalProviderTest, ModesDecideWhenAdvertisementsLoad) {
  using Mode = LocalAdvertisingProvider::Mode;
  // In ready mode everything is loaded as soon as initialising returns, yet the callbacks wait for
  // the next advance.
  Make(Mode::ready);
  EXPECT_TRUE(local->IsLoaded(AdvertisingProvider::kRewardedVideo));
  EXPECT_TRUE(local->IsLoaded(AdvertisingProvider::kInterstitial));
  EXPECT_FALSE(local->IsLoaded(AdvertisingProvider::kNone));
  EXPECT_THAT(Calls(), IsEmpty());  // answered later, as an SDK does
  local->Advance(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("interstitial loaded", "banner loaded", "rewarded loaded"));

  Make(Mode::none);
  // Far beyond the load delay of 1 second, to show that this mode does not load late either.
  Advance(60);
  EXPECT_FALSE(local->IsLoaded(kAll));
  // A failed show is reported twice: at once by the result and, at the next advance, by a
  // callback.
  EXPECT_FALSE(local->Show(AdvertisingProvider::kRewardedVideo));
  local->Advance(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("rewarded show failed"));

  Make(Mode::slow, AdvertisingProvider::kRewardedVideo);
  // Just before the delay of 1 second; the further 0.2 seconds bring the total to 1.1, just past
  // it.
  Advance(0.9f);
  EXPECT_FALSE(local->IsLoaded(AdvertisingProvider::kRewardedVideo));
  Advance(0.2f);
  EXPECT_TRUE(local->IsLoaded(AdvertisingProvider::kRewardedVideo));
  EXPECT_FALSE(local->IsLoaded(AdvertisingProvider::kInterstitial));  // not initialised for it
  EXPECT_THAT(Calls(), ElementsAre("rewarded loaded"));
}

TEST_F(LocalProviderTest, ModeNamesAndABadKey) {
  EXPECT_EQ(LocalAdvertisingProvider::ParseMode("ready"), LocalAdvertisingProvider::Mode::ready);
  EXPECT_EQ(LocalAdvertisingProvider::ParseMode("slow"), LocalAdvertisingProvider::Mode::slow);
  EXPECT_EQ(LocalAdvertisingProvider::Create("none")->settings().mode, LocalAdvertisingProvider::Mode::none);
  // Mode names are matched with their case, and an unknown one yields no provider.
  EXPECT_EQ(LocalAdvertisingProvider::Create("Ready"), nullptr);

  LocalAdvertisingProvider::Settings settings;
  settings.mode = LocalAdvertisingProvider::Mode::ready;
  LocalAdvertisingProvider provider(settings);
  // As long as the accepted key, but in capitals. It is refused, so even ready mode loads nothing.
  provider.Initialize("3C1B2F8A05D9E7C4A1F03B6D92E8C5A7F41D0B9E3A6C2F85", kAll, false);  // upper case
  EXPECT_FALSE(provider.initialized());
  EXPECT_FALSE(provider.IsLoaded(kAll));
  EXPECT_FALSE(lines.empty());
}

TEST_F(LocalProviderTest, ARewardedVideoCountsDownAndReportsWhetherItWasWatchedToTheEnd) {
  Make(LocalAdvertisingProvider::Mode::slow);
  // Just past the load delay; the load callbacks are then dropped so that the list below starts
  // with the show.
  Advance(1.1f);
  Calls();

  // Asked for two kinds with both loaded, it picks the rewarded video.
  ASSERT_TRUE(local->Show(AdvertisingProvider::kRewardedVideo | AdvertisingProvider::kInterstitial));
  ASSERT_TRUE(local->overlay());
  EXPECT_EQ(local->overlay()->kind, AdvertisingProvider::kRewardedVideo);
  EXPECT_FALSE(local->IsLoaded(AdvertisingProvider::kRewardedVideo));  // spent
  EXPECT_FALSE(local->Show(AdvertisingProvider::kInterstitial));       // one overlay at a time
  Advance(1);
  // One of the two seconds is left; the tolerance allows for the sum of the 0.1-second steps.
  EXPECT_NEAR(local->overlay()->secondsLeft, 1.0f, 0.05f);
  // Closing with time left counts as early, so no "finished" call comes before it.
  local->Close();
  EXPECT_FALSE(local->overlay());
  local->Advance(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("rewarded shown", "interstitial show failed", "rewarded closed early"));

  // A shown video is used up, and loading the next one again takes the delay of 1 second.
  Advance(1.1f);  // reloaded after the close
  ASSERT_TRUE(local->Show(AdvertisingProvider::kRewardedVideo));
  Advance(2.1f);
  // The countdown stops at exactly zero, although 2.1 seconds have passed for a video of 2.
  EXPECT_EQ(local->overlay()->secondsLeft, 0.0f);  // stays up until closed
  local->Close();
  local->Advance(0.1f);
  // "Finished" is reported when the time runs out, and closing then carries the flag for a watched
  // video.
  EXPECT_THAT(Calls(), ElementsAre("rewarded loaded", "rewarded shown", "rewarded finished",
                                   "rewarded closed finished"));
}

TEST_F(LocalProviderTest, AnInterstitialReportsClosedAndTheBannerShowsOnceLoaded) {
  Make(LocalAdvertisingProvider::Mode::slow);
  // The request for the banner is remembered, so it appears by itself once loaded, until it is
  // hidden.
  local->Show(AdvertisingProvider::kBanner);
  EXPECT_FALSE(local->bannerVisible());  // asked for, not loaded yet
  Advance(1.1f);
  EXPECT_TRUE(local->bannerVisible());
  local->Hide(AdvertisingProvider::kBanner);
  EXPECT_FALSE(local->bannerVisible());
  Calls();

  // An interstitial has no watched or early ending; closing it right away gives the one closing
  // call.
  ASSERT_TRUE(local->Show(AdvertisingProvider::kInterstitial));
  local->Close();
  local->Advance(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("interstitial shown", "interstitial closed"));
}

TEST_F(LocalProviderTest, UnderTheManagerARewardedVideoClosedEarlyPaysNothingAndOneWatchedPays) {
  LocalAdvertisingProvider::Settings settings;
  settings.mode = LocalAdvertisingProvider::Mode::ready;
  settings.rewardedLength = 1;
  auto provider = std::make_unique<LocalAdvertisingProvider>(settings);
  LocalAdvertisingProvider& ads = *provider;
  Start(std::move(provider));

  Watch(ADType::Rewarded, EventType::AD::WinReward);
  // Ten frames are a third of a second, well short of the 1-second video. The test does not
  // advance the provider itself; running the scene does.
  Frames(10);
  ASSERT_TRUE(ads.overlay());
  ads.Close();
  Frames(1);
  // The loaded event appears among these because ready mode reports its loads only once frames
  // run. The early close fails the request, and with no failure event given nothing follows the
  // blocker.
  EXPECT_THAT(Take(), ElementsAre("Audio.PauseBackgroundMusic", "AD.ShowBlockScreen(true)", "AD.ADLoaded(0)",
                                  "Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)"));

  Watch(ADType::Rewarded, EventType::AD::WinReward);
  // About 3.3 seconds, longer than both the video and the watchdog's 2 seconds.
  Frames(100);  // well past the watchdog: the shown callback came a frame after the show
  ASSERT_TRUE(ads.overlay());
  ads.Close();
  Frames(1);
  // The loaded event comes again, as the video used by the first request had to be replaced. This
  // time the countdown had ended before the close, so the reward event goes out last.
  EXPECT_THAT(Take(), ElementsAre("Audio.PauseBackgroundMusic", "AD.ShowBlockScreen(true)", "AD.ADLoaded(0)",
                                  "Audio.PlayBackgroundMusic", "AD.ShowBlockScreen(false)", "AD.WinReward"));
}

}  // namespace
