/*
 * Checks that the player's knocks reach the haptic device only while the vibration setting is on.
 * A recording device replaces the installed one for the length of a test, and each case sets the
 * switch, lets the player land and reads what was recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DataManager.h"
#include "engine/platform/HapticDevice.h"
#include "game/characters/CharacterSceneFixture.h"

namespace {

using Position = CharacterManager::Position;

class CountingDevice : public engine::HapticDevice {
 public:
  void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
  // The -1 keeps a default buzz apart from a timed one, so a call to the wrong method fails the
  // comparison.
  void VibrateDefault() override { buzzes.push_back(-1); }
  std::vector<int> buzzes;
};

// The player's knocks (into the water, onto another die) follow the settings' switch.
class VibrationSwitchTest : public CharacterSceneTest {
 protected:
  void SetUp() override {
    CharacterSceneTest::SetUp();
    previous_ = engine::HapticDevice::Install(&device);
    GEMP::Emit(EventType::Game::Play);
  }
  // The recording device dies with the fixture, so the previous one must be put back first. The
  // setting is shared as well and returns to on for later tests.
  void TearDown() override {
    engine::HapticDevice::Install(previous_);
    DataManager::GameSettings().EnableVibration = true;
    CharacterSceneTest::TearDown();
  }

  CountingDevice device;

 private:
  engine::HapticDevice* previous_ = nullptr;
};

TEST_F(VibrationSwitchTest, ThePlayersKnocksVibrateOnlyWhileTheSwitchIsOn) {
  struct Case {
    const char* name;
    const char* middle;  // the line the player lands on
    int botLevel;        // 0: no die there
    bool enabled;
  };
  const Case cases[] = {
      {"into the water, on", "...", 0, true},
      {"into the water, off", "...", 0, false},
      {"onto a die, on", ".o.", 1, true},
      {"onto a die, off", ".o.", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GEMP::Emit(EventType::Game::Play);
    CharacterManager::_characters().clear();
    DataManager::GameSettings().EnableVibration = c.enabled;
    device.buzzes.clear();
    Field({"o.o", c.middle, "o.o"});
    // At level 5 the player beats the level 1 bot, so landing on a die is a fight won, while
    // landing on water is a fall.
    Place(PlayerId(), {0, 0}, 5);
    if (c.botLevel > 0) Place(4, {1, 1}, c.botLevel);
    Move(PlayerId(), Position::Right);
    Settle();
    // Exactly one buzz of 25 is expected, so a knock that vibrated twice would fail too.
    EXPECT_EQ(device.buzzes, c.enabled ? std::vector<int>{25} : std::vector<int>{});
    manager->KillPlayer();
    Frames(30);
  }
}

}  // namespace
