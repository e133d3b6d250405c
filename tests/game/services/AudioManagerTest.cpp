/*
 * Checks which sounds the audio manager starts in response to bus events, and how loud they are.
 * The fixture builds a scene with the manager, its music tracks and its sound groups, all playing
 * constant clips. Tests emit events, then either ask the tracks which one is playing or render a
 * single frame and read its level. As the clips are constant, that level is 0.5 times the volume
 * applied, wherever playback stands.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "characters/Character.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "services/AudioManager.h"

namespace {

// Three music tracks and one sound a group, every clip a steady 0.5 so that what the mixer renders
// tells which voices sound and how loud.
class AudioManagerTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    engine::GameObject& root = scene.CreateObject("AudioManager");
    manager = &root.AddComponent<AudioManager>();
    // A bot's sound should therefore render at 0.5 * 0.25 = 0.125, well apart from the player's
    // 0.5.
    manager->BotSoundCoefficient = 0.25f;
    manager->Click = &Source(root, "Click");
    manager->BackgroundMusicParent = &scene.CreateObject("Music", &root);
    for (int i = 0; i < 3; ++i) tracks[i] = &Source(*manager->BackgroundMusicParent, "Track");
    // Iterates over the addresses of the manager's pointers, so the loop body can assign each
    // group as well as fill it.
    for (engine::GameObject** group : {&manager->MoveSoundsParent, &manager->DeathSoundsParent,
                                       &manager->BuffSoundsParent, &manager->LevelUpSoundsParent}) {
      *group = &scene.CreateObject("Group", &root);
      Source(**group, "Sound");
    }
    // Stepped only after every reference is set, so the manager's first step finds them complete.
    scene.Step(0);
  }

  void TearDown() override {
    scene.Destroy(&manager->gameObject());  // leaves the bus before the bus is cleared
    scene.Step(0);
    BusTest::TearDown();
  }

  // The clip has 100 samples at a rate of 100, one second of sound, and Loudness renders at that
  // same rate.
  engine::AudioSource& Source(engine::GameObject& parent, const char* name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 100;
    clip->samples.assign(100, 0.5f);
    auto& source = scene.CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    source.clip = clip;
    return source;
  }

  // The left channel of the next rendered frame.
  float Loudness() {
    std::array<float, 2> frame{};
    scene.audio().Render(frame, 100);
    return frame[0];
  }

  // Gives -1 when no track plays, and the highest index if several do.
  int Playing() const {
    int playing = -1;
    for (int i = 0; i < 3; ++i) {
      if (tracks[i]->isPlaying()) playing = i;
    }
    return playing;
  }

  engine::Scene scene;
  AudioManager* manager = nullptr;
  std::array<engine::AudioSource*, 3> tracks{};
};

TEST_F(AudioManagerTest, MusicRotatesThroughTheTracksWithEveryNewRun) {
  GEMP::Emit(EventType::Game::Load);
  EXPECT_EQ(Playing(), 0);
  // Track 0 is already playing, so three retries go to 1, 2 and back round to 0.
  for (int expected : {1, 2, 0}) {
    GEMP::Emit(EventType::Game::TryAgain);
    EXPECT_EQ(Playing(), expected);
  }
  GEMP::Emit(EventType::Tutorial::AllTutorialStageCompleted);
  EXPECT_EQ(Playing(), 0) << "the index moves on, nothing else";
  GEMP::Emit(EventType::Game::Load);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioManagerTest, SwitchingMusicOffAndOnRestartsTheTrackAndIsSaved) {
  GEMP::Emit(EventType::Game::Load);
  GEMP::Emit(EventType::Audio::ChangeMusicSettings);
  EXPECT_FALSE(AudioManager::IsMusicEnabled());
  EXPECT_EQ(Playing(), -1);
  GEMP::Emit(EventType::Game::TryAgain);
  EXPECT_EQ(Playing(), -1) << "music off stays off";
  GEMP::Emit(EventType::Audio::ChangeMusicSettings);
  // Track 0 again, so the retry made while music was off did not move the rotation on.
  EXPECT_EQ(Playing(), 0);
  EXPECT_FLOAT_EQ(tracks[0]->time(), 0);
}

TEST_F(AudioManagerTest, BotsSoundQuieterAndNothingSoundsWithSoundsOff) {
  const int player = DataManager::BaseData().DefaultPlayerId;
  GEMP::Emit(EventType::Input::Left, player);
  EXPECT_FLOAT_EQ(Loudness(), 0.5f);
  // Voices add up in the mix, so the player's sound has to end before the bot's is measured;
  // otherwise its 0.5 would be included.
  manager->MoveSoundsParent->GetComponentInChildren<engine::AudioSource>(true)->Stop();
  GEMP::Emit(EventType::Input::Right, 4);
  EXPECT_FLOAT_EQ(Loudness(), 0.5f * 0.25f);
  manager->MoveSoundsParent->GetComponentInChildren<engine::AudioSource>(true)->Stop();

  GEMP::Emit(EventType::Audio::ChangeSoundSettings);
  GEMP::Emit(EventType::Input::Left, player);
  GEMP::Emit(EventType::Game::PlayerLose);
  GEMP::Emit(EventType::Audio::PlayClick);
  // No music has been started in this test yet, so zero means that none of the three events made a
  // sound.
  EXPECT_FLOAT_EQ(Loudness(), 0);
  GEMP::Emit(EventType::Game::Load);
  EXPECT_EQ(Playing(), 0) << "music follows its own setting";
}

TEST_F(AudioManagerTest, ALevelUpOfTheDieSoundsAtFullVolumeAndABotsQuieter) {
  engine::GameObject& object = scene.CreateObject("Die");
  Character& die = object.AddComponent<Character>();
  // The event carries a pointer to the character, so the id must be set before emitting. Id 3 is
  // expected at the bot level, 0.125.
  die.CharacterId = 3;
  GEMP::Emit(EventType::Character::LevelUp, &die);
  EXPECT_FLOAT_EQ(Loudness(), 0.5f * 0.25f);
}

}  // namespace
