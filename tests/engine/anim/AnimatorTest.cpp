/*
 * Checks how an Animator moves between the states of its controller, and which samples and events
 * each frame produces. Logging clips append a line per sample and per event to one shared list, so
 * a test sees both what happened and in what order. Parameters are set between frames, and the
 * following scene step applies the matching transition and advances the clip. Play, by contrast,
 * switches state at once, even from inside an event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Scene;
using testing::ElementsAre;

namespace {

// Quarter seconds add up exactly in binary.
constexpr float kFrame = 0.25f;

// A clip that logs "<name>@<t>" for each sample and "<name>!<time>" for each event.
AnimationClip LoggingClip(std::vector<std::string>& log, std::string name, float length, bool loop,
                          std::vector<float> eventTimes) {
  AnimationClip clip{name, length, loop, {}, {}};
  // The log is captured by reference and must outlive the clip. Cutting the text to four
  // characters turns "0.250000" into "0.25", which keeps two decimals for times below 10.
  clip.sample = [&log, name](GameObject&, float t) { log.push_back(name + "@" + std::to_string(t).substr(0, 4)); };
  for (float at : eventTimes) {
    clip.events.push_back({at, [&log, name, at] { log.push_back(name + "!" + std::to_string(at).substr(0, 4)); }});
  }
  return clip;
}

// Events are told from samples by the '!' alone, so a clip name must not contain one.
std::vector<std::string> EventsOnly(const std::vector<std::string>& log) {
  std::vector<std::string> events;
  for (const auto& line : log) {
    if (line.find('!') != std::string::npos) events.push_back(line);
  }
  return events;
}

// The log is declared before the scene so that it is still there while the scene and its
// components are torn down.
struct Fixture {
  std::vector<std::string> log;
  Scene scene;
  Animator& animator = scene.CreateObject("Table").AddComponent<Animator>();

  void Use(std::shared_ptr<AnimatorController> controller) { animator.controller = std::move(controller); }
};

// "State" 0 = standing (looping idle), 1 = collapsing (one pass), like a table's collapse.
std::shared_ptr<AnimatorController> Collapse(std::vector<std::string>& log) {
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Idle";
  controller->states.emplace("Idle", LoggingClip(log, "Idle", 1.0f, true, {}));
  controller->states.emplace("Fall", LoggingClip(log, "Fall", 0.5f, false, {0.0f, 0.25f, 0.5f}));
  controller->transitions = {{"State", 1, "Fall"}, {"State", 0, "Idle"}};
  return controller;
}

}  // namespace

TEST(Animator, TransitionEntersItsStateFromTheStartAndFiresEachEventOncePerPass) {
  Fixture f;
  f.Use(Collapse(f.log));
  f.scene.Step(kFrame);
  EXPECT_EQ(f.animator.currentState(), "Idle");
  EXPECT_THAT(f.log, ElementsAre("Idle@0.25"));

  f.log.clear();
  f.animator.SetInteger("State", 1);
  // The first two frames take the clip to 0.25 and 0.5; the last two log nothing because the pass
  // is over.
  for (int i = 0; i < 4; ++i) f.scene.Step(kFrame);
  // Entered at 0 and advanced in the same frame: the event at 0 fires too, the last pose is held.
  EXPECT_THAT(f.log, ElementsAre("Fall@0.25", "Fall!0.00", "Fall!0.25", "Fall@0.50", "Fall!0.50"));
  EXPECT_EQ(f.animator.currentState(), "Fall");
  EXPECT_TRUE(f.animator.IsFinished());

  // Back to standing and collapsing again replays the pass from the start.
  f.log.clear();
  f.animator.SetInteger("State", 0);
  f.scene.Step(kFrame);
  f.animator.SetInteger("State", 1);
  // One long frame overshoots the half-second clip, yet all three events still fire, in time
  // order.
  f.scene.Step(1.0f);
  EXPECT_THAT(EventsOnly(f.log), ElementsAre("Fall!0.00", "Fall!0.25", "Fall!0.50"));
}

TEST(Animator, LoopingClipFiresItsEventsEveryLapEvenWhenOneFrameSpansSeveral) {
  Fixture f;
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Spin";
  controller->states.emplace("Spin", LoggingClip(f.log, "Spin", 1.0f, true, {0.0f, 0.5f}));
  f.Use(controller);

  f.scene.Step(0.5f);  // [0, 0.5]
  f.scene.Step(0.5f);  // (0.5, 1.0]: the seam fires the next lap's 0
  EXPECT_THAT(EventsOnly(f.log), ElementsAre("Spin!0.00", "Spin!0.50", "Spin!0.00"));
  EXPECT_FLOAT_EQ(f.animator.stateTime(), 0);
  EXPECT_FALSE(f.animator.IsFinished());

  f.log.clear();
  f.scene.Step(2.25f);  // (0, 2.25]: two more laps' worth
  EXPECT_THAT(EventsOnly(f.log), ElementsAre("Spin!0.50", "Spin!0.00", "Spin!0.50", "Spin!0.00"));
  // Two whole laps are taken off 2.25, which leaves 0.25 into the third.
  EXPECT_FLOAT_EQ(f.animator.stateTime(), 0.25f);
}

TEST(Animator, SpeedScalesTheFrameAndZeroFreezesIt) {
  Fixture f;
  f.Use(Collapse(f.log));
  f.animator.speed = 2;
  f.scene.Step(kFrame);
  // A quarter second at speed 2 moves the clip by 0.5.
  EXPECT_FLOAT_EQ(f.animator.stateTime(), 0.5f);
  f.animator.speed = 0;
  f.scene.Step(kFrame);
  EXPECT_FLOAT_EQ(f.animator.stateTime(), 0.5f);
}

TEST(Animator, AnEventThatSwitchesStateDropsTheRestOfTheOldClipsEvents) {
  Fixture f;
  auto controller = Collapse(f.log);
  auto& fall = controller->states.at("Fall");
  // Inserting at index 1 keeps the events in time order: 0, 0.1, 0.25, 0.5. The first frame covers
  // 0 to 0.25, so without the switch at 0.1 the event at 0.25 would fire as well.
  fall.events.insert(fall.events.begin() + 1, {0.1f, [&] { f.animator.Play("Idle"); }});
  f.Use(controller);
  f.animator.SetInteger("State", 1);
  f.scene.Step(kFrame);
  EXPECT_THAT(EventsOnly(f.log), ElementsAre("Fall!0.00"));
  EXPECT_EQ(f.animator.currentState(), "Idle");
  // The new state starts at 0 and does not receive the rest of the frame in which the switch
  // happened.
  EXPECT_FLOAT_EQ(f.animator.stateTime(), 0);
}

TEST(Animator, WithoutAControllerItKeepsParametersAndUnsetOnesReadZero) {
  Fixture f;
  f.animator.SetInteger("State", 3);
  f.animator.SetBool("Run", true);
  f.animator.Play("Anything");
  f.scene.Step(kFrame);
  EXPECT_EQ(f.animator.GetInteger("State"), 3);
  EXPECT_TRUE(f.animator.GetBool("Run"));
  // Bools and integers share their values by name, so a bool set to true reads as the integer 1.
  EXPECT_EQ(f.animator.GetInteger("Run"), 1);
  EXPECT_FALSE(f.animator.GetBool("Missing"));
  EXPECT_EQ(f.animator.currentState(), "");
}

TEST(Animator, UnknownStatesAreIgnoredByPlayAndByTransitions) {
  Fixture f;
  auto controller = Collapse(f.log);
  // Placed first, this transition matches State 1 ahead of the one to "Fall". It has to be passed
  // over, not end the search, for "Fall" to be reached.
  controller->transitions.insert(controller->transitions.begin(), {"State", 1, "Nowhere"});
  f.Use(controller);
  f.scene.Step(kFrame);
  f.animator.Play("Nowhere");
  EXPECT_EQ(f.animator.currentState(), "Idle");
  f.animator.SetInteger("State", 1);
  f.scene.Step(kFrame);
  EXPECT_EQ(f.animator.currentState(), "Fall");
}
