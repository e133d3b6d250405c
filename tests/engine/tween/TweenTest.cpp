/*
 * Drives tweens on a small scene by hand-fed time and checks the transform, the completion
 * callbacks and the active counts after each step. Calling Advance on the manager moves the tweens
 * alone, while Scene::Step runs a whole frame, which the tests about destruction and
 * frame-by-frame completion need. Callbacks capture locals of the test by reference, so those
 * locals must outlive any advance that can complete the tween.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using engine::Ease;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::TweenManager;
using engine::TweenRef;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kEps = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

// Members initialize in declaration order: the scene must precede the manager and objects taken
// from it, and the parent must precede its child. The parent's offset of 10 makes world and local
// positions differ, so the target starts at world (10, 0, 0) with a zero local position.
struct Fixture {
  Scene scene;
  TweenManager& tweens = scene.tweens();
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& object = scene.CreateObject("Object", &parent);
  Transform& target = object.transform();
  Fixture() { parent.transform().localPosition = {10, 0, 0}; }
};

}  // namespace

TEST(Tween, MoveCarriesTheWorldPositionAlongItsEase) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    Fixture f;
    int completions = 0;
    // The destination is a world position: x stays 10 because the parent already supplies it, and
    // only z travels, reaching 4 * 0.25 = 1 at half time for InQuad.
    f.tweens.Move(f.target, {10, 0, 4}, 1.0f).SetEase(c.ease).OnComplete([&] { ++completions; });
    f.tweens.Advance(0.5f);
    ExpectNear(f.target.position(), {10, 0, 4 * c.atHalf});
    EXPECT_EQ(completions, 0);
    f.tweens.Advance(0.5f);
    EXPECT_EQ(f.target.position(), (Vector3{10, 0, 4}));
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tween, JumpArcsItsHeightAboveTheStraightLine) {
  Fixture f;
  f.target.SetPosition({0, 1, 0});
  f.tweens.Jump(f.target, {4, 3, 0}, 2.0f, 1.0f);
  f.tweens.Advance(0.25f);
  // A quarter of the way, the line from y 1 to 3 is at 1.5, and a parabola of height 2 adds 4 * 2
  // * 0.25 * 0.75 = 1.5. The full height of 2 is added at half time.
  ExpectNear(f.target.position(), {1, 1.5f + 1.5f, 0});
  f.tweens.Advance(0.25f);
  ExpectNear(f.target.position(), {2, 2 + 2.0f, 0});
  f.tweens.Advance(0.5f);
  EXPECT_EQ(f.target.position(), (Vector3{4, 3, 0}));
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Tween, ScaleTweensTheLocalScale) {
  Fixture f;
  // With a parent scale of 3, a tween working on world scale would not give the local 1.5 expected
  // at half time.
  f.parent.transform().localScale = {3, 3, 3};
  f.tweens.Scale(f.target, {2, 2, 2}, 1.0f);
  f.tweens.Advance(0.5f);
  ExpectNear(f.target.localScale, {1.5f, 1.5f, 1.5f});
  f.tweens.Advance(0.5f);
  EXPECT_EQ(f.target.localScale, (Vector3{2, 2, 2}));
}

TEST(Tween, OnCompleteSeesTheFinalValueAndRunsOnce) {
  Fixture f;
  std::vector<Vector3> seen;
  // The tween lasts three frames but five are stepped, so a callback that fired again on a later
  // frame would show up in the size of seen.
  TweenRef ref = f.tweens.Move(f.target, {10, 5, 0}, 3 * kFrame);
  ref.OnComplete([&] {
    seen.push_back(f.target.position());
    EXPECT_FALSE(ref.IsActive());
  });
  for (int i = 0; i < 5; ++i) f.scene.Step(kFrame);
  ASSERT_EQ(seen.size(), 1u);
  ExpectNear(seen[0], {10, 5, 0});
}

TEST(Tween, ATweenMadeByACompletionCallbackStartsAdvancingTheNextFrame) {
  Fixture f;
  // The zero duration makes the first tween complete inside the next Advance, so its callback adds
  // a tween while the manager is still advancing.
  f.tweens.Move(f.target, {11, 0, 0}, 0).OnComplete([&] { f.tweens.Move(f.target, {11, 10, 0}, 1.0f); });
  f.tweens.Advance(0.1f);
  EXPECT_EQ(f.target.position(), (Vector3{11, 0, 0}));
  EXPECT_EQ(f.tweens.CountOn(f.target), 1u);
  f.tweens.Advance(0.1f);
  // One tenth of the way from y 0 to 10. Had the new tween also used the 0.1 seconds of the
  // Advance that created it, y would be 2.
  ExpectNear(f.target.position(), {11, 1, 0});
}

TEST(Tween, ZeroOrNegativeDurationCompletesOnTheNextAdvance) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    Fixture f;
    int completions = 0;
    f.tweens.Scale(f.target, {4, 4, 4}, duration).OnComplete([&] { ++completions; });
    // Creating the tween writes nothing to the target, even with no duration; the end value
    // arrives with the next Advance.
    EXPECT_EQ(f.target.localScale, Vector3::One());
    f.tweens.Advance(kFrame);
    EXPECT_EQ(f.target.localScale, (Vector3{4, 4, 4}));
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tween, KillingStopsTweensWhereTheyAreWithoutCompleting) {
  Fixture f;
  GameObject& other = f.scene.CreateObject("Other");
  int completions = 0;
  auto count = [&] { ++completions; };
  f.tweens.Move(f.target, {20, 0, 0}, 1.0f).OnComplete(count);
  f.tweens.Scale(f.target, {2, 2, 2}, 1.0f).OnComplete(count);
  TweenRef single = f.tweens.Move(other.transform(), {0, 8, 0}, 1.0f).OnComplete(count);
  TweenRef survivor = f.tweens.Scale(other.transform(), {3, 3, 3}, 1.0f).OnComplete(count);
  f.tweens.Advance(0.5f);

  EXPECT_EQ(f.tweens.Kill(f.target), 2u);
  EXPECT_EQ(f.tweens.CountOn(f.target), 0u);
  // The second call checks that killing through a ref whose tween is already gone does nothing.
  single.Kill();
  single.Kill();
  EXPECT_FALSE(single.IsActive());
  EXPECT_TRUE(survivor.IsActive());
  f.tweens.Advance(1.0f);
  // Both moves stay at their halfway points, x 15 between 10 and 20 and y 4 between 0 and 8,
  // though the last Advance would have finished them. Only the survivor adds to completions.
  ExpectNear(f.target.position(), {15, 0, 0});
  ExpectNear(other.transform().position(), {0, 4, 0});
  EXPECT_EQ(other.transform().localScale, (Vector3{3, 3, 3}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Tween, ACompletionCallbackMayKillATweenNotYetAdvancedThisFrame) {
  Fixture f;
  // Declared before the first tween so its callback can capture it, and assigned once the second
  // tween exists. The move is created first and has to be advanced first for the kill to arrive in
  // time.
  TweenRef later;
  f.tweens.Move(f.target, {11, 0, 0}, 0).OnComplete([&] { later.Kill(); });
  later = f.tweens.Scale(f.target, {2, 2, 2}, 0).OnComplete([] { ADD_FAILURE() << "killed tween completed"; });
  f.tweens.Advance(kFrame);
  EXPECT_EQ(f.target.localScale, Vector3::One());
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}

TEST(Tween, TweensOnADyingObjectGoWithItEvenWhenMadeAfterDestroy) {
  Fixture f;
  bool completed = false;
  f.tweens.Move(f.target, {0, 0, 0}, 1.0f);
  f.scene.Destroy(&f.parent);
  // Destroying the parent drops the child's tweens at once, before any Step. The child can still
  // be reached until then, which is why new tweens can be added to it below.
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
  f.tweens.Move(f.target, {0, 9, 0}, 1.0f).OnComplete([&] { completed = true; });
  GameObject& late = f.scene.CreateObject("Late", &f.object);
  f.tweens.Scale(late.transform(), {2, 2, 2}, 1.0f);
  f.scene.Step(kFrame);
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
  // Longer than either duration, so a tween that had outlived its object would complete here and
  // set the flag.
  f.scene.Step(2.0f);
  EXPECT_FALSE(completed);
}
