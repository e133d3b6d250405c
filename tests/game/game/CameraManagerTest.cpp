#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "core/GEMP.h"
#include "core/messages/MoveCameraParams.h"
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/CameraManager.h"
#include "game/core/BusTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 0.1f;
// The start table of the runs below; a forced move puts the rig at (9, 20, 40 - 14).
constexpr Vector3 kStart{4.5f, 0, 40};
constexpr Vector3 kRigAtStart{9, 20, 26};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares what the rotations do to two axes instead of their components, because a quaternion and
// its negation describe the same turn.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  ExpectNear(actual * Vector3{1, 0, 0}, expected * Vector3{1, 0, 0});
  ExpectNear(actual * Vector3::Forward(), expected * Vector3::Forward());
}

// The title camera sits at the point plus (5.14, 2.05, 0), so this direction looks at the point
// plus (3, 1, 0).
Vector3 TitleDirection() { return Vector3{-2.14f, -1.05f, 0}.Normalized(); }

// A rig with the main camera as its child, as the scene builds it.
class CameraManagerTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    scene_ = std::make_unique<engine::Scene>();
    rig_ = &scene_->CreateObject("CameraManager");
    camera_ = &scene_->CreateObject("Main Camera", rig_).AddComponent<engine::Camera>();
    manager_ = &rig_->AddComponent<CameraManager>();
  }

  void TearDown() override {
    scene_.reset();  // the manager leaves the bus before the bus is cleared
    BusTest::TearDown();
  }

  static void MoveTo(Vector3 position, bool force) {
    GEMP::Emit(EventType::Camera::MoveTo, MoveCameraParams(position, force));
  }

  // The flow into a run: the forced move to the start, the title framing at the end of loading,
  // and optionally the first tap.
  void StartAt(Vector3 start, bool play = true) {
    MoveTo(start, true);
    // The framing carries a position, which also lets the rig follow from here on. Sent without
    // one, it would hold the view still.
    GEMP::Emit(EventType::Camera::TitlePosition, MoveCameraParams(start, false));
    if (play) GEMP::Emit(EventType::Game::Play);
  }

  void Frames(int count = 1, float dt = kDt) {
    for (int i = 0; i < count; ++i) scene_->Step(dt);
  }

  Vector3 rigPosition() const { return rig_->transform().position(); }
  engine::Transform& cameraTransform() const { return camera_->transform(); }

  CameraManager& manager() const { return *manager_; }
  engine::GameObject& rig() const { return *rig_; }

 private:
  std::unique_ptr<engine::Scene> scene_;
  engine::GameObject* rig_ = nullptr;
  engine::Camera* camera_ = nullptr;
  CameraManager* manager_ = nullptr;
};

// The expected numbers in the tests below are worked from these defaults, so tuning one of them
// means recalculating those too.
TEST_F(CameraManagerTest, DefaultsAreTheTunedValues) {
  EXPECT_EQ(manager().OffsetPosition, (Vector3{9, 20, 14}));
  EXPECT_EQ(manager().ClosetZoom, 20);
  EXPECT_EQ(manager().MaxSpeed, 10);
  EXPECT_EQ(manager().FarestLength, 10);
  EXPECT_EQ(manager().MoveSpeed, 1);
  EXPECT_EQ(manager().RotationSpeed, 1);
  EXPECT_EQ(manager().ZoomSpeed, 2);
  EXPECT_EQ(manager().TitleZoomSpeed, 0.5f);
  EXPECT_EQ(manager().LevelPreviewPosition, (Vector3{310, 10, 30}));
  EXPECT_EQ(manager().LevelPreviewRotation, (Vector3{15, -11, 0}));
  EXPECT_TRUE(manager().isGamePaused());
}

TEST_F(CameraManagerTest, AForcedMovePlacesTheRigBehindThePointAndFacesTheCameraToIt) {
  MoveTo(kStart, true);

  EXPECT_EQ(manager().LookAtPos, kStart);
  ExpectNear(rigPosition(), kRigAtStart);
  ExpectNear(cameraTransform().forward(), (kStart - cameraTransform().position()).Normalized());

  MoveTo({1, 2, 90}, false);
  EXPECT_EQ(manager().LookAtPos, (Vector3{1, 2, 90}));
  // Without the force flag the rig waits for a frame to move it, even though the point is already
  // stored.
  ExpectNear(rigPosition(), kRigAtStart);  // an ordinary move only sets the point
}

TEST_F(CameraManagerTest, TheViewFollowsNothingUntilTheTitleFramingWithAPosition) {
  MoveTo(kStart, true);
  MoveTo({9, 20, 90}, false);
  // The point is 90 - 26 = 64 ahead of the rig, far beyond the zoom distance of 20, so only the
  // pause can be keeping the rig in place.
  Frames(5);
  ExpectNear(rigPosition(), kRigAtStart);

  GEMP::Emit(EventType::Camera::TitlePosition, MoveCameraParams({9, 20, 90}, false));
  Frames(1);
  EXPECT_FALSE(manager().isGamePaused());
  EXPECT_GT(rigPosition().z, kRigAtStart.z);
}

TEST_F(CameraManagerTest, TheRigFollowsOnlyTheLeadBeyondTheClosestZoom) {
  struct Case {
    float ahead;
    bool played;  // after the first tap the rig follows at half the title speed
    float expectedStep;
  };
  // The step is the frame time times the lead beyond 20 times the speed. For 25 ahead the excess
  // is 5, giving 0.5 in play and 1.0 in the title. For 40 ahead it is 20, giving 2.0, so MaxSpeed
  // does not cap the rig's step.
  const Case cases[] = {
      {19, true, 0},
      {20.05f, true, 0},  // inside the dead zone
      {25, true, kDt * 5 * 1},
      {25, false, kDt * 5 * 2},
      {40, true, kDt * 20 * 1},
      {-25, true, 0},  // a point behind the rig never pushes it away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ahead " << c.ahead << " played " << c.played);
    // Puts the rig back at its start for each case and, through the title framing, undoes the play
    // speed left by the case before.
    StartAt(kStart, c.played);
    MoveTo({9, 20, kRigAtStart.z + c.ahead}, false);
    Frames(1);
    ExpectNear(rigPosition(), kRigAtStart + Vector3{0, 0, c.expectedStep});
  }
}

TEST_F(CameraManagerTest, TheCameraSitsCloserTheFasterTheRigRuns) {
  // Frame time times speed is 0.1 * 10 = 1, so a single frame covers the whole gap. Equal title
  // and play speeds keep the blend between them out of the result.
  manager().ZoomSpeed = manager().TitleZoomSpeed = 1 / kDt;  // one glide reaches the offset
  struct Case {
    const char* name;
    Vector3 lookAt;
    float farest;
    Vector3 expectedOffset;
  };
  // The offset lies along the direction from rig to point. For the second case that is (0, -12,
  // 16), of length 20, and scaled to length 10 it gives (0, -6, 8). At 30 ahead the excess over 20
  // equals MaxSpeed and the length is 1; at 35 ahead the excess is 15, and 10 - 15 = -5 puts the
  // camera behind the rig.
  const Case cases[] = {
      {"at rest: FarestLength toward the point", {9, 20, 26 + 19}, 10, {0, 0, 10}},
      {"at rest, down and ahead", {9, 8, 26 + 16}, 10, {0, -6, 8}},
      {"at rest, offset limited", {9, 20, 26 + 19}, 4, {0, 0, 4}},
      {"at MaxSpeed: the unit direction", {9, 20, 26 + 30}, 10, {0, 0, 1}},
      {"past MaxSpeed by 5: behind the rig", {9, 20, 26 + 35}, 10, {0, 0, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager().FarestLength = c.farest;
    StartAt(kStart);
    MoveTo(c.lookAt, false);
    Frames(1);
    ExpectNear(cameraTransform().localPosition, c.expectedOffset);
  }
}

TEST_F(CameraManagerTest, TheGlideStartsAtTheTitleSpeedAndBlendsTowardThePlaySpeed) {
  StartAt(kStart);
  const Vector3 before = cameraTransform().localPosition;
  // The camera's position is local to the rig, so the rig's place is taken off the title position.
  // The rig has no rotation here, so a subtraction is enough.
  ExpectNear(before, kStart + Vector3{5.14f, 2.05f, 0} - kRigAtStart);
  MoveTo({9, 20, 26 + 19}, false);  // at rest: the offset is (0, 0, 10)

  Frames(1);

  // After one frame the blend weight is 0.1 * 0.35 = 0.035, so the speed is 0.5 + 1.5 * 0.035 =
  // 0.5525 and the glide covers 0.05525 of the gap.
  const float k = 0.5f + (2 - 0.5f) * (kDt * 0.35f);
  ExpectNear(cameraTransform().localPosition, before + (Vector3{0, 0, 10} - before) * (kDt * k));
}

TEST_F(CameraManagerTest, TheCameraTurnsTowardThePointAtTheRotationSpeed) {
  manager().SafeFrameTop = 0;  // a point level with the camera would lift its label under the score
  for (bool played : {true, false}) {
    SCOPED_TRACE(played ? "played" : "title");
    StartAt(kStart, played);
    ExpectNear(cameraTransform().forward(), TitleDirection());
    MoveTo({9, 20, 26 + 19}, false);  // straight ahead of the rig

    Frames(1);

    const float speed = played ? 1 : 2.5f;
    ExpectNear(cameraTransform().forward(), (TitleDirection() + Vector3{0, 0, 1} * (kDt * speed)).Normalized());
  }
  Frames(300);
  EXPECT_LT(Vector3::Distance(cameraTransform().forward(), Vector3{0, 0, 1}), 0.02f);
}

// Where the rules' turn would leave the look-at point beside the safe frame, the camera turns
// just far enough to put it on the frame's edge; inside the frame it turns by the rules alone.
TEST_F(CameraManagerTest, TheCameraTurnsOnlyAsFarAsTheSafeFrameAsks) {
  const float side = std::tan(engine::Camera::kDefaultFieldOfView * std::numbers::pi_v<float> / 360) * 1080 / 1920;
  // The point's place across the screen: 0 in the middle, 1 on its edge.
  const auto across = [&](Vector3 point) {
    const Vector3 seen = cameraTransform().rotation().Inverse() * (point - cameraTransform().position());
    return seen.x / (seen.z * side);
  };
  for (const float ahead : {0.0f, 1.0f, 8.0f, -8.0f}) {
    SCOPED_TRACE(ahead);
    StartAt(kStart);
    manager().RotationSpeed = 0;  // the rules neither turn nor move the camera
    manager().ZoomSpeed = manager().TitleZoomSpeed = 0;
    manager().SafeFrameTop = 0;
    const Vector3 point = kStart + Vector3{0, 0, ahead};
    const float before = across(point);
    const Vector3 forward = cameraTransform().forward();
    MoveTo(point, false);
    Frames(1);
    const float limit = 1 - 2 * manager().SafeFrameSide;
    if (std::abs(before) <= limit) {
      ExpectNear(cameraTransform().forward(), forward);
    } else {
      EXPECT_NEAR(std::abs(across(point)), limit, 1e-3f) << "on the edge, not further in";
    }
  }
}

TEST_F(CameraManagerTest, AFrameWithoutTimeMovesNothing) {
  StartAt(kStart);
  MoveTo({9, 20, 90}, false);
  const Vector3 camera = cameraTransform().localPosition;
  Frames(1, 0);
  // A tolerance of 0 asks for exact equality, and a NaN produced by the zero frame time would fail
  // it as well.
  ExpectNear(rigPosition(), kRigAtStart, 0);
  ExpectNear(cameraTransform().localPosition, camera, 0);
}

class CameraTitleTest : public CameraManagerTest {
 protected:
  void SetUp() override {
    CameraManagerTest::SetUp();
    DataManager::Configure({{}, "test-device", std::nullopt});
    DataManager::EnsureLoaded();
  }
};

TEST_F(CameraTitleTest, WithoutAPositionTheCameraFramesTheTitleTableAndStaysStill) {
  const BaseDataObject& config = DataManager::BaseData();
  ASSERT_FALSE(config.TutorialStageData.empty());
  const int tutorialLine = config.TutorialStageData[0].PlayerStartPosition.x;
  // If both start lines were the same, the two cases below would expect the same framing and could
  // not tell which line was chosen.
  ASSERT_NE(tutorialLine, config.PlayerStartPosition);
  struct Case {
    int tutorialStage;
    int line;
  };
  // A stage number equal to the number of stages means the tutorial is finished, and the ordinary
  // start position is used.
  const Case cases[] = {{0, tutorialLine},
                        {static_cast<int>(config.TutorialStageData.size()), config.PlayerStartPosition}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorialStage);
    DataManager::PlayerData().TutorialStage = c.tutorialStage;
    StartAt(kStart);  // following, with the rig turned away
    MoveTo({9, 20, 90}, false);
    // Gives the rig a turn that the framing must remove. Otherwise the camera's local position and
    // direction would be off by it.
    rig().transform().localRotation = Quaternion::Euler({10, 20, 0});

    GEMP::Emit(EventType::Camera::TitlePosition);

    const Vector3 table{config.TableOffset * static_cast<float>(config.TitleLoaderOffset), 0,
                        static_cast<float>(c.line * config.DistanceBetweenTable)};
    EXPECT_EQ(rig().transform().localRotation, Quaternion::Identity());
    ExpectNear(cameraTransform().forward(), TitleDirection());
    // Only the rig's rotation is reset. It keeps its place, so the title position is still
    // measured from where the forced move left it.
    ExpectNear(cameraTransform().localPosition, table + Vector3{5.14f, 2.05f, 0} - kRigAtStart);
    EXPECT_EQ(manager().LookAtPos, (Vector3{9, 20, 90}));
    // The old point is kept and is 64 ahead, yet the rig must not move, so this framing has
    // stopped the following.
    Frames(3);
    ExpectNear(rigPosition(), kRigAtStart);
  }
}

TEST_F(CameraManagerTest, ThePreviewFramingIsUndoneExactlyAndTheRigReCentres) {
  StartAt(kStart);
  MoveTo({8, 1, 52}, false);
  Frames(4);  // the rig and camera move off their start values
  const Vector3 lookAt = manager().LookAtPos;
  const Quaternion rigRotation = Quaternion::Euler({0, 3, 0});
  rig().transform().localRotation = rigRotation;
  const Vector3 cameraPosition = cameraTransform().localPosition;

  GEMP::Emit(EventType::Camera::ShowLevelPreview);
  // The second request must not save the view again: the rig already stands at the preview, and
  // closing would then restore the preview itself.
  GEMP::Emit(EventType::Camera::ShowLevelPreview);  // a location unlocked while the menu is open

  EXPECT_EQ(rigPosition(), (Vector3{310, 10, 30}));
  ExpectSameRotation(rig().transform().localRotation, Quaternion::Euler({15, -11, 0}));
  // The camera loses its own offset and turn, so it sees the preview exactly from the rig's place.
  EXPECT_EQ(cameraTransform().localPosition, Vector3::Zero());
  EXPECT_EQ(cameraTransform().localRotation, Quaternion::Identity());
  Frames(3);
  EXPECT_EQ(rigPosition(), (Vector3{310, 10, 30}));

  GEMP::Emit(EventType::Level::HideLevelPreview);

  EXPECT_EQ(rig().transform().localRotation, rigRotation);
  EXPECT_EQ(cameraTransform().localPosition, cameraPosition);
  // Closing ends with a forced move to the stored point, so the rig does not return to where it
  // was: with z = 52 it lands at 52 - 14 = 38, at the usual x and y.
  ExpectNear(rigPosition(), {9, 20, lookAt.z - 14});
  // The camera's saved turn gives way to the forced move's turn toward the point.
  ExpectNear(cameraTransform().forward(), (lookAt - cameraTransform().position()).Normalized());
  // 25 ahead is 5 beyond the zoom distance, and the step of 0.5 shows that following is back at
  // the play speed.
  MoveTo({9, 20, lookAt.z - 14 + 25}, false);
  Frames(1);
  EXPECT_NEAR(rigPosition().z, lookAt.z - 14 + kDt * 5, 1e-4f);
}

TEST_F(CameraManagerTest, ClosingAMenuWithoutAPreviewLeavesTheViewAlone) {
  MoveTo(kStart, true);
  const Vector3 camera = cameraTransform().localPosition;
  // There is no saved view to restore, so the event must not move the rig or camera, nor start the
  // following.
  GEMP::Emit(EventType::Level::HideLevelPreview);
  EXPECT_EQ(rigPosition(), kRigAtStart);
  EXPECT_EQ(cameraTransform().localPosition, camera);
  EXPECT_TRUE(manager().isGamePaused());
}

TEST_F(CameraManagerTest, AMoveWithoutParametersIsReportedAndIgnored) {
  MoveTo(kStart, true);
  lines.clear();
  // The payload is an int where the handler needs MoveCameraParams. The point stays as it was and
  // one line is logged, naming the missing type.
  GEMP::Emit(EventType::Camera::MoveTo, 3);
  EXPECT_EQ(manager().LookAtPos, kStart);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].text, testing::HasSubstr("MoveCameraParams"));
}

TEST_F(CameraManagerTest, DisposeAndDestructionTakeTheManagerOffTheBusOnce) {
  manager().Dispose();
  MoveTo(kStart, true);
  // The point keeps its initial zero because the move no longer reaches the disposed manager.
  EXPECT_EQ(manager().LookAtPos, Vector3::Zero());

  lines.clear();
  // Destruction must notice that the manager has already left the bus, since removing it a second
  // time would be logged.
  rig().scene().Destroy(&rig());
  Frames(1);
  MoveTo(kStart, true);  // nobody left to call
  EXPECT_THAT(lines, testing::IsEmpty());  // no complaint about a second removal
}

}  // namespace
