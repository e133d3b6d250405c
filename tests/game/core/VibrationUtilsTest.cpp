#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/VibrationUtils.h"
#include "engine/platform/HapticDevice.h"
#include "engine/scene/Scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = VibrationUtils::VibrationType;

// One entry per request: the length in ms, or -1 for the device's default vibration, and when.
struct Buzz {
  int milliseconds;
  double time;
  std::int64_t frame;
};

class RecordingDevice : public engine::HapticDevice {
 public:
  explicit RecordingDevice(const engine::Time* time = nullptr) : time_(time) {}

  void Vibrate(int milliseconds) override { Record(milliseconds); }
  void VibrateDefault() override { Record(-1); }

  std::vector<int> lengths() const {
    std::vector<int> result;
    for (const Buzz& buzz : buzzes) result.push_back(buzz.milliseconds);
    return result;
  }

  std::vector<Buzz> buzzes;

 private:
  void Record(int milliseconds) {
    buzzes.push_back({milliseconds, time_ ? time_->time : 0, time_ ? time_->frameCount : 0});
  }
  const engine::Time* time_;
};

class Owner : public engine::Component {};

class VibrationUtilsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::HapticDevice::Install(previous_); }

  RecordingDevice& Install(RecordingDevice& device) {
    previous_ = engine::HapticDevice::Install(&device);
    return device;
  }

  void Steps(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }

  engine::Scene scene;
  Owner& owner = scene.CreateObject("owner").AddComponent<Owner>();

 private:
  engine::HapticDevice* previous_ = nullptr;
};

TEST_F(VibrationUtilsTest, EachStrengthReachesTheDeviceAndTheIphoneFlagChangesNothing) {
  RecordingDevice device;
  Install(device);
  for (bool iphone6 : {false, true}) {
    VibrationUtils::Vibrate(iphone6, Type::Small);
    VibrationUtils::Vibrate(iphone6, Type::Tiny);
    VibrationUtils::Vibrate(iphone6, Type::Normal);
  }
  EXPECT_THAT(device.lengths(), ElementsAre(25, 15, -1, 25, 15, -1));
}

TEST_F(VibrationUtilsTest, WithoutADeviceOrWithAnUnknownTypeNothingHappens) {
  VibrationUtils::Vibrate(false, Type::Small);  // nothing installed: must not crash
  RecordingDevice device;
  Install(device);
  VibrationUtils::Vibrate(false, static_cast<Type>(7));
  EXPECT_THAT(device.buzzes, IsEmpty());
}

TEST_F(VibrationUtilsTest, APatternWaitsItsDelayThenPausesBetweenVibrations) {
  RecordingDevice device(&scene.time());
  Install(device);
  VibrationUtils::VibrateSequence(owner, 0.2f, 3, Type::Small, 0.5f, false, false);

  Steps(20);

  ASSERT_EQ(device.buzzes.size(), 3u);
  const double expected[] = {0.5, 0.7, 0.9};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(device.buzzes[i].time, expected[i], 0.01) << i;
    EXPECT_EQ(device.buzzes[i].milliseconds, 25);
  }
}

TEST_F(VibrationUtilsTest, APatternWithoutAPauseVibratesOnConsecutiveFrames) {
  RecordingDevice device(&scene.time());
  Install(device);
  VibrationUtils::VibrateSequence(owner, 0, 4, Type::Tiny, 0.25f, false, false);

  Steps(10);

  ASSERT_EQ(device.buzzes.size(), 4u);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(device.buzzes[i].frame, device.buzzes[i - 1].frame + 1);
  EXPECT_NEAR(device.buzzes[0].time, 0.3, 0.01);  // the first frame at least 0.25 s on
}

TEST_F(VibrationUtilsTest, ZeroTimesOnlyWaits) {
  RecordingDevice device;
  Install(device);
  const engine::RoutineHandle handle = VibrationUtils::VibrateSequence(owner, 0.2f, 0, Type::Small, 0.3f, false, false);
  Steps(2);
  EXPECT_TRUE(owner.IsRoutineRunning(handle));
  Steps(2);
  EXPECT_FALSE(owner.IsRoutineRunning(handle));
  EXPECT_THAT(device.buzzes, IsEmpty());
}

TEST_F(VibrationUtilsTest, ALoopingPatternRunsUntilItsOwnerStopsItOrIsDestroyed) {
  RecordingDevice device;
  Install(device);
  VibrationUtils::VibrateSequence(owner, 0, 1, Type::Normal, 0, true, false);
  Steps(10);
  EXPECT_GE(device.buzzes.size(), 9u);  // times is ignored while looping

  owner.StopAllRoutines();
  const std::size_t afterStop = device.buzzes.size();
  Steps(3);
  EXPECT_EQ(device.buzzes.size(), afterStop);

  VibrationUtils::VibrateSequence(owner, 0, 1, Type::Normal, 0, true, false);
  Steps(3);
  const std::size_t beforeDestroy = device.buzzes.size();
  EXPECT_GT(beforeDestroy, afterStop);
  scene.Destroy(&owner.gameObject());
  Steps(3);
  EXPECT_EQ(device.buzzes.size(), beforeDestroy);
}

}  // namespace
