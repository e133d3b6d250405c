/*
 * Checks when a ParticleSystem counts as playing, with scene steps as its clock. One test runs an
 * effect to its duration with and without looping; the other follows an effect built from a
 * template as its object and the component itself are switched off and on.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Scene;
using engine::Template;

namespace {
constexpr float kFrame = 0.25f;
}  // namespace

TEST(ParticleSystem, PlaysForItsDurationOfGameTimeUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    Scene scene;
    auto& effect = scene.CreateObject("Effect").AddComponent<ParticleSystem>();
    effect.duration = 0.5f;
    effect.loop = loop;
    scene.Step(kFrame);
    EXPECT_FALSE(effect.isPlaying());
    effect.Play();
    scene.Step(kFrame);
    EXPECT_TRUE(effect.isPlaying());
    scene.Step(kFrame);
    EXPECT_EQ(effect.isPlaying(), loop);
    scene.Step(kFrame);
    EXPECT_EQ(effect.isPlaying(), loop);
    // The step before Play does not count, so 0.75 s have passed: the loop has wrapped once to
    // 0.25, while the single pass holds at its duration.
    EXPECT_FLOAT_EQ(effect.time(), loop ? 0.25f : 0.5f);
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
  }
}

TEST(ParticleSystem, PlayOnAwakeStartsAfreshOnEveryActivationAndSwitchingOffStopsIt) {
  Scene scene;
  // Filled in by the template's builder, which runs during Instantiate.
  ParticleSystem* made = nullptr;
  Template source{"BuffEffect", [&](GameObject& root) {
                    made = &root.AddComponent<ParticleSystem>();
                    made->playOnAwake = true;
                  }};
  GameObject& buff = *scene.Instantiate(source);
  ParticleSystem& effect = *made;
  EXPECT_TRUE(effect.isPlaying());
  scene.Step(kFrame);

  buff.SetActive(false);
  EXPECT_FALSE(effect.isPlaying());
  buff.SetActive(true);
  buff.SetActive(true);
  EXPECT_TRUE(effect.isPlaying());
  scene.Step(kFrame);
  // Reading 0.25 and not 0.5 shows that reactivation began again from zero.
  EXPECT_FLOAT_EQ(effect.time(), 0.25f);

  effect.SetEnabled(false);
  EXPECT_FALSE(effect.isPlaying());
  effect.SetEnabled(true);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FLOAT_EQ(effect.time(), 0);
}
