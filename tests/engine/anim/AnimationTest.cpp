/*
 * Checks clip playback on an Animation component by stepping a scene through game time and reading
 * back what its clips did. The fixture's clips write every sampled time to one log, and their own
 * name to another when the event at their end fires. The tests compare those logs with the clip,
 * time and playing state that the component reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Scene.h"

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Scene;
using testing::ElementsAre;

namespace {

constexpr float kFrame = 0.25f;

// The logs come before the scene, so they are destroyed after it and outlast the clips that write
// to them.
struct Fixture {
  std::vector<std::string> fired;
  std::vector<float> samples;
  Scene scene;
  GameObject& object = scene.CreateObject("Coin");
  Animation& animation = object.AddComponent<Animation>();

  AnimationClip Clip(std::string name, float length, bool loop = false) {
    AnimationClip clip{name, length, loop, [this](GameObject&, float t) { samples.push_back(t); }, {}};
    clip.events.push_back({length, [this, name] { fired.push_back(name); }});
    return clip;
  }
};

}  // namespace

TEST(Animation, PlayAutomaticallyStartsTheDefaultClipAndAOnePassClipEndsHoldingItsPose) {
  Fixture f;
  f.animation.AddClip(f.Clip("Spin", 0.5f));
  f.animation.defaultClip = "Spin";
  f.animation.playAutomatically = true;
  f.scene.Step(kFrame);
  EXPECT_TRUE(f.animation.isPlaying());
  EXPECT_EQ(f.animation.currentClip(), "Spin");
  // Only the first of these steps samples, at 0.5, where the pass ends; the other two add nothing.
  for (int i = 0; i < 3; ++i) f.scene.Step(kFrame);
  EXPECT_FALSE(f.animation.isPlaying());
  EXPECT_THAT(f.samples, ElementsAre(0.25f, 0.5f));
  EXPECT_THAT(f.fired, ElementsAre("Spin"));
}

TEST(Animation, PlayRestartsByNameAndRefusesUnknownNames) {
  Fixture f;
  f.animation.AddClip(f.Clip("Pick", 1.0f));
  f.animation.AddClip(f.Clip("Loop", 0.5f, true));
  f.scene.Step(kFrame);
  EXPECT_FALSE(f.animation.isPlaying());  // not played automatically

  EXPECT_TRUE(f.animation.Play("Pick"));
  f.scene.Step(0.75f);
  EXPECT_TRUE(f.animation.Play("Pick"));
  EXPECT_FLOAT_EQ(f.animation.time(), 0);
  // Without the rewind this would reach 1.5, past the clip's length of 1, and its end event would
  // have fired.
  f.scene.Step(0.75f);
  EXPECT_TRUE(f.animation.isPlaying());
  EXPECT_TRUE(f.fired.empty());

  EXPECT_FALSE(f.animation.Play("Missing"));
  EXPECT_EQ(f.animation.currentClip(), "Pick");

  EXPECT_TRUE(f.animation.Play("Loop"));
  f.scene.Step(1.0f);
  EXPECT_TRUE(f.animation.isPlaying());
  EXPECT_THAT(f.fired, ElementsAre("Loop", "Loop"));
  f.animation.Stop();
  EXPECT_FALSE(f.animation.isPlaying());
}
