/*
 * Covers small interface components that need little more than one object in a bare scene. The
 * fixture gives each test a fresh root object and records the names of emitted bus events. A test
 * adds the component to that root, wires its fields directly, calls its methods and reads the
 * state back from the objects it drives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/ArrowDisolver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/BusTest.h"
#include "ui/AnimationEventHandler.h"
#include "ui/FinishParticles.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/UIAnimationEvent.h"
#include "ui/WinViewAnimationFinisher.h"

namespace {

class SmallComponentsTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    GEMP::SetEmitObserver([this](EventValue event, const Payload&) { events.push_back(event.FullName()); });
  }

  // Declaration order matters: the scene is given the platform's address and the root is created
  // by the scene, so neither line can move above the one it depends on.
  engine::Platform platform = engine::Platform::ForTests();
  engine::Scene scene{&platform};
  engine::GameObject& root = scene.CreateObject("Root");
  std::vector<std::string> events;
};

TEST_F(SmallComponentsTest, AnimationEventsReachTheirSubscribersOnly) {
  auto& handler = root.AddComponent<AnimationEventHandler>();
  handler.EventTrigger(4);  // nobody listens: nothing happens

  std::vector<int> first, second;
  const auto token = handler.AnimationEvent.Subscribe([&](int v) { first.push_back(v); });
  handler.AnimationEvent.Subscribe([&](int v) { second.push_back(v); });
  handler.EventTrigger(1);
  // Removing the first subscriber between two triggers shows that its token affects it alone: it
  // keeps 1, while the second receives 1 and 2.
  handler.AnimationEvent.Unsubscribe(token);
  handler.EventTrigger(2);
  EXPECT_EQ(first, std::vector<int>{1});
  EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

TEST_F(SmallComponentsTest, TitleAndWinClipsRaiseTheirBusEvents) {
  auto& relay = root.AddComponent<UIAnimationEvent>();
  relay.TitleScreenAnimationFinished();
  relay.SendEvent(7);
  // The order of the list is the order of the calls, so each relay method raises exactly one
  // event.
  EXPECT_EQ(events, (std::vector<std::string>{"Game.LoadingFinish", "Animation.Win"}));
}

TEST_F(SmallComponentsTest, ResetAfterForceStopBringsTheConfettiBack) {
  auto& finisher = root.AddComponent<WinViewAnimationFinisher>();
  finisher.ConfettiParticles = &scene.CreateObject("Confetti", &root);
  finisher.DiceRotateAnimator = &scene.CreateObject("Dice", &root).AddComponent<engine::Animator>();
  finisher.Arrow = &scene.CreateObject("Arrow", &root).AddComponent<ArrowDisolver>();
  // This value is shared by all arrows. It is set before the stop so that the arrow can be seen to
  // take it over as its current value.
  ArrowDisolver::_newDisolve() = 0.25f;

  finisher.ForceStop();
  EXPECT_FALSE(finisher.ConfettiParticles->activeSelf());
  EXPECT_TRUE(finisher.DiceRotateAnimator->GetBool(WinViewAnimationFinisher::kForceFinish));
  EXPECT_FLOAT_EQ(finisher.Arrow->currentDisolve(), 0.25f);

  // Undoes the forced stop, so the same win view can be shown again with its confetti and without
  // the finish flag.
  finisher.ResetParams();
  EXPECT_TRUE(finisher.ConfettiParticles->activeSelf());
  EXPECT_FALSE(finisher.DiceRotateAnimator->GetBool(WinViewAnimationFinisher::kForceFinish));
}

TEST_F(SmallComponentsTest, ColorSwitcherPaintsEachImageFromThePack) {
  auto& switcher = root.AddComponent<ImageColorSwitcher>();
  auto& a = scene.CreateObject("A", &root).AddComponent<engine::Image>();
  auto& b = scene.CreateObject("B", &root).AddComponent<engine::Image>();
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  switcher.Images = {&a, &b};
  // Colours are matched to images by position within a pack: pack 0 paints the first image red and
  // the second green.
  switcher.Colors = {{{red, green}}, {{grey, grey}}};
  switcher.SetColor(0);
  EXPECT_EQ(a.color, red);
  EXPECT_EQ(b.color, green);
  switcher.SetColor(1);
  EXPECT_EQ(a.color, grey);
  EXPECT_EQ(b.color, grey);

  // Index 2 is one past the last pack. Both images keep the grey of the previous call, and the
  // problem shows up in the log lines.
  switcher.SetColor(2);
  EXPECT_EQ(a.color, grey) << "a missing pack changes nothing";
  EXPECT_FALSE(lines.empty()) << "and is reported";
  // Pack 0 now has one colour for two images, so the second image stays grey from pack 1 and does
  // not return to green.
  switcher.Colors[0].colors = {red};
  switcher.SetColor(0);
  EXPECT_EQ(a.color, red);
  EXPECT_EQ(b.color, grey) << "an image without a colour keeps its own";
}

TEST_F(SmallComponentsTest, FinishParticlesPlayTheBurstOnly) {
  auto& particles = root.AddComponent<FinishParticles>();
  particles.Confetti = &scene.CreateObject("Confetti", &root).AddComponent<engine::ParticleSystem>();
  particles.LeftNonStopConfetti = &scene.CreateObject("Left", &root).AddComponent<engine::ParticleSystem>();
  particles.Play();
  EXPECT_TRUE(particles.Confetti->isPlaying());
  // The non-stop emitter is wired but must stay silent, so Play cannot simply start all the
  // systems it holds.
  EXPECT_FALSE(particles.LeftNonStopConfetti->isPlaying());
}

}  // namespace
