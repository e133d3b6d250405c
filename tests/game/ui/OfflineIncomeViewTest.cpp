/*
 * Checks the popup that pays out crystals earned while the player was away. Open fills in the time
 * and amount and picks between a single plain collect button and a pair, one of which multiplies
 * the reward through a rewarded video. Plain collects are counted through the view's Collect
 * event, while the video path is followed through the recorded AD.Watch request and its payloads.
 * When no video is ready the view locks itself and waits, and the tests end that wait in turn by a
 * loaded video, by running out of time and by destroying the popup.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/messages/ADLoaded_Message.h"
#include "core/messages/AD_Message.h"
#include "core/messages/CollectOfflineIncome_Message.h"
#include "game/ui/MenuFixture.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/OfflineIncomeView.h"

namespace {

class OfflineIncomeViewTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    auto& root = Object("OfflineIncomePopup", canvas);
    // Kept inactive while the fields are assigned, so the view does not wake half wired.
    root.SetActive(false);
    view = &root.AddComponent<OfflineIncomeView>();
    view->AwayText = &MakeText("AwayText", root);
    view->CoinsCountText = &MakeText("CoinsCountText", root);
    view->CollectButton = &MakeButton("CollectButton", root);
    view->GetAdButton = &MakeButtonValue("GetAdButton", root);
    view->GetWithoutAdButton = &MakeButton("GetWithoutAdButton", root);
    auto& adColors = view->GetAdButton->gameObject().AddComponent<ImageColorSwitcher>();
    adColors.Images = {view->GetAdButton->gameObject().GetComponent<engine::Image>()};
    // Pack 0 is the ready look and pack 1 the waiting look; each holds one colour because the
    // switcher has a single image.
    adColors.Colors = {{{kReadyFace}}, {{kWaitingFace}}};
    view->GetAdButtonColor = &adColors;
    view->Loader = &Object("Loader", root);
    view->WindowLocker = &Object("WindowLocker", root);
    view->Loader->SetActive(false);
    view->WindowLocker->SetActive(false);
    view->Collect.Subscribe([this] { ++collects; });
    // Switching on and straight off again wakes the view with its fields wired, then leaves it
    // closed as a test expects to find it.
    root.SetActive(true);
    root.SetActive(false);
    emitted.clear();
  }

  // Gives null when the payload carries another kind of message, so tests assert on it before
  // reading the ratio.
  const CollectOfflineIncome_Message* RatioOf(const Payload& payload) {
    return payload.Record<CollectOfflineIncome_Message>();
  }

  engine::Color AdFace() const { return view->GetAdButton->gameObject().GetComponent<engine::Image>()->color; }

  static constexpr engine::Color kReadyFace{0.6f, 0.4f, 1, 1};
  static constexpr engine::Color kWaitingFace{0.7f, 0.7f, 0.7f, 1};
  OfflineIncomeView* view = nullptr;
  int collects = 0;
};

struct AwayCase {
  std::int64_t seconds;
  const char* text;
  friend void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.seconds << " s"; }
};

class AwayTimeTest : public ::testing::TestWithParam<AwayCase> {};

TEST_P(AwayTimeTest, DaysHoursAndMinutesThatAreNotZero) {
  EXPECT_EQ(OfflineIncomeView::AwayTime(GetParam().seconds), GetParam().text);
}

// 90061 s is 86400 + 3600 + 60 + 1, giving 1d 1h 1m with the odd second dropped. Day and hour
// parts bring their own trailing space, so 3600 gives "1h " and 59 gives nothing. The last case is
// 644245094100 s: 7456540 days leave 38100 s, which is 10h 35m. Its std::int64_t factor keeps the
// product from overflowing int.
INSTANTIATE_TEST_SUITE_P(Durations, AwayTimeTest,
                         ::testing::Values(AwayCase{90061, "1d 1h 1m"}, AwayCase{59, ""}, AwayCase{3600, "1h "},
                                           AwayCase{86400, "1d "}, AwayCase{86460, "1d 1m"},
                                           AwayCase{2 * 86400 + 23 * 3600 + 59 * 60 + 59, "2d 23h 59m"},
                                           AwayCase{std::int64_t{2147483647} * 300, "7456540d 10h 35m"}));

TEST_F(OfflineIncomeViewTest, OpenTellsTimeAwayAndTheCrystalsWaiting) {
  view->Open(90061, 420, true);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->AwayText->text, "You were away for 1d 1h 1m");
  EXPECT_EQ(view->CoinsCountText->text, "+420");
  EXPECT_EQ(view->GetAdButton->_value->text, "x3");

  // Under a minute there is no time part, so the sentence ends after its space. The popup is still
  // open here, which shows that Open can refill it.
  view->Open(59, 0, true);
  EXPECT_EQ(view->AwayText->text, "You were away for ");
}

TEST_F(OfflineIncomeViewTest, TheMultipliedCollectLooksReadyOnlyWhileAVideoIs) {
  view->Open(600, 10, true);
  EXPECT_EQ(AdFace(), kWaitingFace) << "no video loaded";
  ads->rewardedReady = true;
  // A video is ready by now, yet the face stays grey: the view repaints on a rewarded message, not
  // on an interstitial one.
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Interstitial));
  EXPECT_EQ(AdFace(), kWaitingFace) << "an interstitial plays no reward";
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_EQ(AdFace(), kReadyFace);
  EXPECT_TRUE(Names("AD.Watch").empty()) << "nothing was asked for";
  view->Close();
  ads->rewardedReady = false;
  // Opening reads the readiness afresh, so the colour left from the previous showing does not
  // carry over.
  view->Open(600, 10, true);
  EXPECT_EQ(AdFace(), kWaitingFace) << "the video was played meanwhile";
}

TEST_F(OfflineIncomeViewTest, TheAdvertisementVariantOffersBothCollectsAndThePlainOneOnlyOne) {
  view->Open(600, 10, true);
  EXPECT_FALSE(view->CollectButton->gameObject().activeSelf());
  EXPECT_TRUE(view->GetAdButton->gameObject().activeSelf());
  EXPECT_TRUE(view->GetWithoutAdButton->gameObject().activeSelf());
  // Opened again without closing, so this call must also undo the buttons shown by the call before
  // it.
  view->Open(600, 10, false);
  EXPECT_TRUE(view->CollectButton->gameObject().activeSelf());
  EXPECT_FALSE(view->GetAdButton->gameObject().activeSelf());
  EXPECT_FALSE(view->GetWithoutAdButton->gameObject().activeSelf());
  view->Close();
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(OfflineIncomeViewTest, PlainCollectButtonsRaiseCollectAfterTheClick) {
  view->Open(600, 10, false);
  view->CollectButton->Click();
  view->Open(600, 10, true);
  view->GetWithoutAdButton->Click();
  EXPECT_EQ(collects, 2);
  // The list is compared whole, so it also proves that neither plain button asks for an
  // advertisement.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Audio.PlayClick", "Audio.PlayClick"}));
}

TEST_F(OfflineIncomeViewTest, MultipliedCollectAsksForARewardedVideoThatPaysEitherWay) {
  ads->rewardedReady = true;
  view->Open(600, 10, true);
  view->GetAdButton->button()->Click();
  // Pressing the multiplied button does not collect at once; payment comes with the outcome of the
  // video.
  EXPECT_EQ(collects, 0);
  const auto& request = Only<AD_Message>("AD.Watch");
  EXPECT_EQ(request.ADType, ADType::Rewarded);
  EXPECT_EQ(request.GEMPMess._eventComplete, EventValue(EventType::Upgrade::CollectOfflineIncome));
  // Success and failure raise the same event and differ just in the ratio, 3 against 1, so a
  // failed video still pays the plain amount.
  EXPECT_EQ(request.GEMPMess._eventFail, EventValue(EventType::Upgrade::CollectOfflineIncome));
  ASSERT_NE(RatioOf(request.GEMPMess._messageComplete), nullptr);
  EXPECT_EQ(RatioOf(request.GEMPMess._messageComplete)->Ratio, 3);
  ASSERT_NE(RatioOf(request.GEMPMess._messageFail), nullptr);
  EXPECT_EQ(RatioOf(request.GEMPMess._messageFail)->Ratio, 1);

  // The message is copied before the record is cleared, so emitting it does not depend on the
  // recorded request.
  GEMPMessage failed = request.GEMPMess;
  emitted.clear();
  failed.EmitFailEvent();
  EXPECT_EQ(Only<CollectOfflineIncome_Message>("Upgrade.CollectOfflineIncome").Ratio, 1);
  EXPECT_FALSE(view->Loader->activeSelf());
}

TEST_F(OfflineIncomeViewTest, WithoutAnAdvertisementItWaitsLockedUntilARewardedVideoLoads) {
  view->Open(600, 10, true);
  // No video is ready at this point, so the click starts a wait instead of a request.
  view->GetAdButton->button()->Click();
  EXPECT_TRUE(view->waitingForAD());
  EXPECT_TRUE(view->Loader->activeSelf());
  EXPECT_TRUE(view->WindowLocker->activeSelf());
  EXPECT_TRUE(Names("AD.Watch").empty());

  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Interstitial));
  EXPECT_TRUE(view->waitingForAD());
  EXPECT_TRUE(Names("AD.Watch").empty());

  // The rewarded message itself ends the wait and sends the request; the readiness flag is still
  // false here.
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_FALSE(view->waitingForAD());
  EXPECT_EQ(RatioOf(Only<AD_Message>("AD.Watch").GEMPMess._messageComplete)->Ratio, 3);
  EXPECT_TRUE(view->Loader->activeSelf()) << "the spinner goes with the popup";

  // A second loaded video finds nobody waiting, so the number of requests stays at one.
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_EQ(Names("AD.Watch").size(), 1u);
}

// An offline phone never loads a video: the wait ends by itself with the plain amount, and
// leaves nothing locked.
TEST_F(OfflineIncomeViewTest, AWaitThatNoVideoEndsCollectsPlainlyAndUnlocks) {
  view->Open(600, 10, true);
  view->GetAdButton->button()->Click();
  ASSERT_TRUE(view->WindowLocker->activeSelf());
  // The wait in frames at 30 a second. A wait of 10 s, for example, gives 300: the first loop
  // stops at 298, still waiting, and the second reaches 302. The margin of two frames on either
  // side absorbs rounding in the summed steps.
  const int frames = static_cast<int>(view->ADWaitSeconds * 30);
  for (int i = 0; i < frames - 2; ++i) scene.Step(1.0f / 30);
  EXPECT_EQ(collects, 0) << "still waiting";
  EXPECT_TRUE(view->waitingForAD());
  for (int i = 0; i < 4; ++i) scene.Step(1.0f / 30);
  EXPECT_EQ(collects, 1);
  EXPECT_FALSE(view->waitingForAD());
  EXPECT_FALSE(view->WindowLocker->activeSelf());
  EXPECT_FALSE(view->Loader->activeSelf());
  EXPECT_TRUE(Names("AD.Watch").empty());
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_TRUE(Names("AD.Watch").empty()) << "a video loading later asks for nothing";
}

TEST_F(OfflineIncomeViewTest, AVideoLoadingWithinTheWaitIsWatchedAndNothingIsCollectedBesides) {
  view->Open(600, 10, true);
  view->GetAdButton->button()->Click();
  scene.Step(1);
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_EQ(Names("AD.Watch").size(), 1u);
  // Runs past the full length of the wait, to show that the loaded video cancelled the timeout and
  // no plain collect follows.
  for (int i = 0; i < static_cast<int>(view->ADWaitSeconds * 30) + 5; ++i) scene.Step(1.0f / 30);
  EXPECT_EQ(collects, 0);
}

TEST_F(OfflineIncomeViewTest, ADestroyedPopupLeavesTheBus) {
  view->GetAdButton->button()->gameObject().SetActive(true);
  view->gameObject().SetActive(true);
  // Clicking with no video ready leaves the view waiting, the state in which a rewarded message
  // would send a request.
  view->GetAdButton->button()->Click();
  scene.Destroy(&view->gameObject());
  // The step completes the destruction. After it the view pointer must not be used, so the check
  // goes through the bus alone.
  scene.Step(0);
  GEMP::Emit(EventType::AD::ADLoaded, ADLoaded_Message(ADType::Rewarded));
  EXPECT_TRUE(Names("AD.Watch").empty());
}

}  // namespace
