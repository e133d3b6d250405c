/*
 * Declares a scene component that turns game events into sound. Event handlers make up most of its
 * public surface, and the private helpers work on lists of sources grouped by purpose. A group
 * sound takes two inputs, the list to draw from and a factor, which FactorFor derives from whether
 * a bot is the cause. The sound and music switches are static and so belong to no single instance,
 * while the lists and the track index are held per component.
 */
#pragma once

#include <vector>

#include "core/BusSubscription.h"
#include "core/events/IEventAudio.h"
#include "core/events/IEventCharacterLevelUp.h"
#include "core/events/IEventCharacterRemove.h"
#include "core/events/IEventGame.h"
#include "core/events/IEventInput.h"
#include "core/events/IEventPlayer.h"
#include "core/events/IEventTutorialAllStageCompleted.h"
#include "core/events/IEventTutorialStart.h"
#include "engine/scene/Component.h"

namespace engine {
// The header handles these types through pointers alone, so declarations suffice; code that calls
// into them needs the full headers.
class AudioSource;
class GameObject;
}  // namespace engine

// Plays every sound of the game: rotating music tracks, the interface click, and one of a group of
// game sounds for moves, deaths, buffs and level-ups, quieter when a bot causes them.
class AudioManager : public engine::Component,
                     public IEventGame,
                     public IEventTutorialStart,
                     public IEventTutorialAllStageCompleted,
                     public IEventCharacterRemove,
                     public IEventInput,
                     public IEventPlayer,
                     public IEventCharacterLevelUp,
                     public IEventAudio {
 public:
  float BotSoundCoefficient = 0.4f;
  // These raw pointers start out null and carry no ownership, so code reading one has to expect it
  // unset.
  engine::AudioSource* Click = nullptr;
  engine::GameObject* BackgroundMusicParent = nullptr;
  engine::AudioSource* BackgroundMusic = nullptr;
  engine::GameObject* MoveSoundsParent = nullptr;
  engine::GameObject* DeathSoundsParent = nullptr;
  engine::GameObject* BuffSoundsParent = nullptr;
  engine::GameObject* LevelUpSoundsParent = nullptr;

  // Backed by the saved game settings; setting one saves them at once.
  static bool IsSoundsEnabled();
  static void SetSoundsEnabled(bool enabled);
  static bool IsMusicEnabled();
  static void SetMusicEnabled(bool enabled);

  // Starts at 0 even while the track list is empty, so the value does not prove that a track
  // exists.
  int currentBackgroundTrack() const { return _currentBackgroundTrack; }

  void LoadGame(const Payload& data) override;
  void TryAgainGame(const Payload& data) override;
  void ContinueGame(const Payload& data) override;
  void PlayerLoseGame(const Payload& data) override;
  // An empty body means the event changes nothing here: PauseGame leaves the music alone, and
  // PauseBackgroundMusic is a separate event.
  void LoadingFinish(const Payload&) override {}
  void LoadingProgress(const Payload&) override {}
  void PauseGame(const Payload&) override {}
  void PlayGame(const Payload&) override {}
  void GameProgress(const Payload&) override {}
  void StartTutorialStage(const Payload& data) override;
  void AllTutorialStageCompleted(const Payload& data) override;
  void Remove(const Payload& data) override;
  void Left(const Payload& data) override;
  void Right(const Payload& data) override;
  void Forward(const Payload&) override {}
  void BuffReceive(const Payload& data) override;
  // Ignored, so the event the tutorial emits when the player takes a coin has no effect here.
  void ItemConsumed(const Payload&) override {}
  void CharacterLevelUp(const Payload& data) override;
  void ChangeMusicSettings(const Payload& data) override;
  void ChangeSoundSettings(const Payload& data) override;
  void PauseBackgroundMusic(const Payload& data) override;
  void PlayClickSound(const Payload& data) override;
  void PlayBackgroundMusic(const Payload& data) override;
  void Dispose() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static std::vector<engine::AudioSource*> SourcesUnder(engine::GameObject* parent);
  void PlayTrack();
  void NextTrack();
  void StopTrack();
  void PlayGroupSound(const std::vector<engine::AudioSource*>& group, float factor) const;
  void PlayMove(const Payload& data) const;
  // With the default coefficient a bot gets 0.4 and the player 1.0; the field is read on every
  // call, so a change applies from the next sound.
  float FactorFor(bool bot) const { return bot ? BotSoundCoefficient : 1.0f; }

  std::vector<engine::AudioSource*> _backgroundMusic;
  int _currentBackgroundTrack = 0;
  std::vector<engine::AudioSource*> _moveSounds;
  std::vector<engine::AudioSource*> _deathSounds;
  std::vector<engine::AudioSource*> _buffSounds;
  std::vector<engine::AudioSource*> _levelUpSounds;

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
