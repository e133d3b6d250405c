/*
 * Steps a small scene by fixed frames and checks two bobbing components and a dissolving one by
 * what they leave on the transform and the material. The base fixture owns the scene and supplies
 * the stepping and a vector comparison; the arrow fixture builds on it with one object that
 * carries a renderer and the dissolver. Frame counts carry the meaning, since the expected values
 * are tied to exact numbers of steps of 1/30 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/ArrowDisolver.h"
#include "characters/BuffAnimation.h"
#include "characters/BuffAnimationZAxis.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kFrame = 1.0f / 30;

class CharacterEffectsTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }
  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }

  engine::Scene scene;
};

// One cycle is 20 frames out, 20 back and a still frame; the object's own axes decide "out".
TEST_F(CharacterEffectsTest, BuffBobPeaksAfterTwentyFramesAndIsHomeAfterFortyOne) {
  struct Case {
    const char* name;
    bool lyingDown;
    Quaternion rotation;
  };
  const Case cases[] = {
      {"upright", false, Quaternion::Identity()},
      {"upright, tipped over", false, Quaternion::AngleAxis(90, {1, 0, 0})},
      {"lying down", true, Quaternion::Identity()},
      {"lying down, turned", true, Quaternion::AngleAxis(90, {0, 1, 0})},
  };
  // The cases share one scene, so each ends by destroying its holder and stepping once, which
  // keeps its objects out of the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& holder = scene.CreateObject("Holder");
    holder.transform().localScale = {2, 2, 2};  // the bob is in world units, whatever the parent's scale
    engine::GameObject& item = scene.CreateObject("Item", &holder);
    item.transform().localRotation = c.rotation;
    item.transform().localPosition = {1, 2, 3};
    if (c.lyingDown) {
      item.AddComponent<BuffAnimationZAxis>();
    } else {
      item.AddComponent<BuffAnimation>();
    }
    const Vector3 start = item.transform().position();
    // One unit out along the bob axis: the object's up, or its back when it lies down.
    const Vector3 peak = c.rotation * (c.lyingDown ? Vector3{0, 0, -1} : Vector3::Up());
    Frames(20);
    // Tipping the item by 90 degrees about x turns its up from (0, 1, 0) to (0, 0, 1), so a bob
    // along the world's up would miss this peak.
    ExpectNear(item.transform().position(), start + peak);
    Frames(21);
    ExpectNear(item.transform().position(), start);
    // The second cycle would show drift, or a still frame that is counted only the first time.
    Frames(20);
    ExpectNear(item.transform().position(), start + peak);
    Frames(21);
    ExpectNear(item.transform().position(), start);
    scene.Destroy(&holder);
    Frames(1);
  }
}

TEST_F(CharacterEffectsTest, TheStillFrameSitsBetweenCycles) {
  engine::GameObject& item = scene.CreateObject("Item");
  auto& bob = item.AddComponent<BuffAnimation>();
  // Frame 40 finishes the way back without turning; frame 41 only flips the direction, and frame
  // 42 takes the first step up again, by one speed.
  Frames(40);
  EXPECT_EQ(bob.currentStep, 0);
  EXPECT_FALSE(bob.flyUp);
  const float rest = item.transform().position().y;
  Frames(1);
  EXPECT_TRUE(bob.flyUp);
  EXPECT_FLOAT_EQ(item.transform().position().y, rest) << "the turning frame does not move";
  Frames(1);
  EXPECT_NEAR(item.transform().position().y, rest + bob.speed, 1e-6f);
}

class ArrowDisolverTest : public CharacterEffectsTest {
 protected:
  void SetUp() override {
    arrow = &scene.CreateObject("Arrow");
    renderer = &arrow->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    disolver = &arrow->AddComponent<ArrowDisolver>();
  }
  // The fallback of -1 tells an unset property from a dissolved one, as a finished dissolve stays
  // above -1/3.
  float Disolve() const { return renderer->material().GetFloat(ArrowDisolver::kDisolveProperty, -1); }

  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Arrow");
  engine::GameObject* arrow = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  ArrowDisolver* disolver = nullptr;
};

// Speed 10 at 30 frames a second: a third off per frame, done in three or four frames.
TEST_F(ArrowDisolverTest, DissolvesToTheTargetOnTheRenderersOwnMaterial) {
  Frames(1);
  EXPECT_NEAR(Disolve(), 1 - 10 * kFrame, 1e-5f);
  // From 2/3 the value goes to 1/3 and then to about 0. Rounding may leave it just above 0, which
  // costs one more step to about -1/3, so the end is checked as a range.
  Frames(4);
  const float done = Disolve();
  EXPECT_LE(done, 0);
  EXPECT_GT(done, -10 * kFrame) << "stops at the first step past the target";
  Frames(3);
  EXPECT_FLOAT_EQ(Disolve(), done);
  EXPECT_FLOAT_EQ(shared->GetFloat(ArrowDisolver::kDisolveProperty, -1), -1) << "the shared material is left alone";
}

TEST_F(ArrowDisolverTest, SwitchingOffRewindsSoTheNextShowingStartsFromOne) {
  Frames(8);
  // A target other than 0 makes the reset below visible; it is set through the class and not
  // through this arrow's component.
  ArrowDisolver::_newDisolve() = 0.5f;
  arrow->SetActive(false);
  EXPECT_FLOAT_EQ(Disolve(), 1);
  EXPECT_FLOAT_EQ(disolver->currentDisolve(), 1);
  EXPECT_FLOAT_EQ(ArrowDisolver::_newDisolve(), 0) << "the target is reset too";
  arrow->SetActive(true);
  Frames(1);
  EXPECT_NEAR(Disolve(), 1 - 10 * kFrame, 1e-5f);
}

TEST_F(ArrowDisolverTest, ForceFinishJumpsToTheTargetAndTheFramesThenDoNothing) {
  Frames(1);
  disolver->ForceFinish();
  EXPECT_FLOAT_EQ(Disolve(), 0);
  Frames(3);
  EXPECT_FLOAT_EQ(Disolve(), 0);
}

}  // namespace
