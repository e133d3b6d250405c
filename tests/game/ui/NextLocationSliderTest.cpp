/*
 * Drives the next location bar through simulated frames and checks its texts, fill, count pulse
 * and callback. A test first picks the tutorial state, then calls SetStartProgres for the picture
 * before the win, and then ShowUpdateProgress for the animation. The tutorial state comes first
 * because it decides whether the bar starts at the given count or one below it. Time moves only
 * when a test steps the scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/ui/MenuFixture.h"
#include "ui/NextLocationSlider.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class NextLocationSliderTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    auto& root = Object("NextLocationSlider", canvas);
    slider = &root.AddComponent<NextLocationSlider>();
    slider->LocationTitle = &MakeText("LocationTitle", root);
    slider->LocationSlider = &Object("LocationSlider", root).AddComponent<engine::Slider>();
    slider->LocationIcon = &Object("LocationIcon", root).AddComponent<engine::Image>();
    slider->NaveCount = &MakeText("NaveCount", root);
    slider->NeedCount = &MakeText("NeedCount", root);
    // A step of zero seconds lets the scene process the new component, with its fields already
    // wired, without using up animation time.
    scene.Step(0);
  }

  // Stage 0 is inside the tutorial, and a stage equal to the number of stages is past it.
  void Tutorial(bool running) {
    const int stages = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    player().TutorialStage = running ? 0 : stages;
  }

  // Steps until the callback ran; the seconds it took.
  float RunUntilCalledBack(bool& called, float limit = 5) {
    float elapsed = 0;
    // The limit ends the loop if the callback never comes, so such a test fails instead of
    // hanging. The result is a whole number of frames, which is why callers allow a tolerance of
    // two.
    while (!called && elapsed < limit) {
      scene.Step(kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }

  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  float Bar() const { return slider->LocationSlider->value(); }
  float CountScale() const { return slider->NaveCount->transform().localScale.x; }

  NextLocationSlider* slider = nullptr;
  std::shared_ptr<const engine::Sprite> icon = engine::Sprite::FromColor("Neon", engine::Color::White());
};

// The win being shown is already in the count of 3, so the bar starts at (3 - 1) / 5 = 0.4 and
// ends at 3 / 5 = 0.6.
TEST_F(NextLocationSliderTest, OutsideTheTutorialTheBarStartsOneLevelShortAndFillsTheWin) {
  Tutorial(false);
  slider->SetStartProgres(3, 5, icon, "Neon");
  EXPECT_EQ(slider->NaveCount->text, "2");
  EXPECT_EQ(slider->NeedCount->text, "5");
  EXPECT_EQ(slider->LocationTitle->text, "Neon");
  EXPECT_EQ(slider->LocationIcon->sprite(), icon.get());
  EXPECT_FLOAT_EQ(Bar(), 0.4f);

  bool called = false;
  slider->ShowUpdateProgress([&] { called = true; });
  Frames(0.5f);
  EXPECT_NEAR(CountScale(), NextLocationSlider::kPulseScale, 0.01f);
  EXPECT_EQ(slider->NaveCount->text, "3") << "the count changes at its largest";
  // Half a second has already been stepped, so half a second is left of the full one.
  EXPECT_NEAR(RunUntilCalledBack(called), 0.5f, 2 * kFrame) << "the callback comes a second after the call";
  EXPECT_FLOAT_EQ(CountScale(), 1);
  EXPECT_LT(Bar(), 0.6f) << "the fill runs on at a tenth of the bar per second";
  // The fill of 0.2 needs two seconds in all. About one has passed by now, so another 1.5 surely
  // completes it.
  Frames(1.5f);
  EXPECT_FLOAT_EQ(Bar(), 0.6f);
  EXPECT_FALSE(slider->CompleteProgress());
}

// Here the given count does not include the win yet: the bar goes from 3 / 5 = 0.6 to 4 / 5 = 0.8.
TEST_F(NextLocationSliderTest, DuringTheTutorialTheBarStartsAtTheCountAndFillsOneMore) {
  Tutorial(true);
  slider->SetStartProgres(3, 5, icon, "Neon");
  EXPECT_EQ(slider->NaveCount->text, "3");
  EXPECT_FLOAT_EQ(Bar(), 0.6f);
  bool called = false;
  slider->ShowUpdateProgress([&] { called = true; });
  RunUntilCalledBack(called);
  Frames(2.5f);
  EXPECT_EQ(slider->NaveCount->text, "4");
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
}

// With 6 of 5 the requirement was passed earlier, so there is no pulse and no new count. The
// completion flag stays false too, because it marks the win that reaches the requirement, not
// those after it.
TEST_F(NextLocationSliderTest, ARequirementExceededBeforeTheWinOnlyWaitsHalfASecond) {
  Tutorial(false);
  slider->SetStartProgres(6, 5, icon, "Neon");
  // Kept to compare with later, so the test does not fix which number is shown in this state.
  const std::string shown = slider->NaveCount->text;
  bool called = false;
  slider->ShowUpdateProgress([&] { called = true; });
  EXPECT_NEAR(RunUntilCalledBack(called), 0.5f, 2 * kFrame);
  EXPECT_EQ(slider->NaveCount->text, shown);
  EXPECT_FLOAT_EQ(CountScale(), 1);
  EXPECT_FALSE(slider->CompleteProgress());
}

TEST_F(NextLocationSliderTest, TheWinThatMeetsTheRequirementCompletesIt) {
  Tutorial(false);
  slider->SetStartProgres(5, 5, icon, "Neon");
  // The flag is already true before the animation runs, while the bar still shows 4 / 5 = 0.8.
  EXPECT_TRUE(slider->CompleteProgress());
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
  bool called = false;
  slider->ShowUpdateProgress([&] { called = true; });
  RunUntilCalledBack(called);
  Frames(2.5f);
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_EQ(slider->NaveCount->text, "5");
}

// A requirement of zero cannot be used as a divisor, so the bar has to be full from the start. The
// callback must still come, or whoever waits for it would be stuck.
TEST_F(NextLocationSliderTest, ALocationNeedingNoLevelsShowsAFullBar) {
  Tutorial(false);
  slider->SetStartProgres(1, 0, icon, "Base");
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  bool called = false;
  slider->ShowUpdateProgress([&] { called = true; });
  RunUntilCalledBack(called);
  EXPECT_TRUE(called);
}

}  // namespace
