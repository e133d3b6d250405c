/*
 * Plays music and sound effects in answer to game events. Start collects the audio sources under
 * each configured parent into groups; after that, music handlers move through one list by index
 * while effect handlers pick a random source from a group. BackgroundMusic is the track last
 * started and _currentBackgroundTrack the one PlayTrack will start next, so the two can differ.
 * The on and off switches live in DataManager's settings and are read afresh on each use.
 */
#include "services/AudioManager.h"

#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/Payload.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "level/LevelCell.h"

bool AudioManager::IsSoundsEnabled() { return DataManager::GameSettings().EnableSounds; }

void AudioManager::SetSoundsEnabled(bool enabled) {
  DataManager::GameSettings().EnableSounds = enabled;
  // Saved at once, so the choice does not depend on a later save.
  DataManager::SaveGameSettings();
}

bool AudioManager::IsMusicEnabled() { return DataManager::GameSettings().EnableMusic; }

void AudioManager::SetMusicEnabled(bool enabled) {
  DataManager::GameSettings().EnableMusic = enabled;
  DataManager::SaveGameSettings();
}

void AudioManager::Start() {
  subscription_.Subscribe(this);
  _backgroundMusic = SourcesUnder(BackgroundMusicParent);
  _moveSounds = SourcesUnder(MoveSoundsParent);
  _deathSounds = SourcesUnder(DeathSoundsParent);
  _buffSounds = SourcesUnder(BuffSoundsParent);
  _levelUpSounds = SourcesUnder(LevelUpSoundsParent);
  _currentBackgroundTrack = 0;
}

void AudioManager::OnDestroy() { Dispose(); }

void AudioManager::Dispose() { subscription_.Cancel(); }

// The parent's own sources first, then its children's, in hierarchy order.
std::vector<engine::AudioSource*> AudioManager::SourcesUnder(engine::GameObject* parent) {
  // A parent left unset gives an empty group, which later plays nothing instead of failing.
  return parent ? parent->GetComponentsInChildren<engine::AudioSource>(true) : std::vector<engine::AudioSource*>{};
}

void AudioManager::StopTrack() {
  if (BackgroundMusic) BackgroundMusic->Stop();
}

void AudioManager::PlayTrack() {
  // The negative test must come first, as the cast would turn -1 into a huge index. With no tracks
  // nothing starts and BackgroundMusic keeps its value.
  if (_currentBackgroundTrack < 0 || static_cast<std::size_t>(_currentBackgroundTrack) >= _backgroundMusic.size()) return;
  BackgroundMusic = _backgroundMusic[static_cast<std::size_t>(_currentBackgroundTrack)];
  BackgroundMusic->Play();
}

void AudioManager::NextTrack() {
  const int last = static_cast<int>(_backgroundMusic.size()) - 1;
  // Three tracks run 0, 1, 2, 0. With none, last is -1 and the index stays 0.
  _currentBackgroundTrack = _currentBackgroundTrack >= last ? 0 : _currentBackgroundTrack + 1;
}

void AudioManager::LoadGame(const Payload&) {
  if (!IsMusicEnabled()) return;
  // Starts the current track again without advancing.
  StopTrack();
  PlayTrack();
}

void AudioManager::TryAgainGame(const Payload&) {
  if (IsSoundsEnabled() && Click) Click->Play();
  if (!IsMusicEnabled()) return;
  // Stopping comes first because PlayTrack replaces BackgroundMusic, and the old track could then
  // no longer be reached through it.
  StopTrack();
  NextTrack();
  PlayTrack();
}

void AudioManager::StartTutorialStage(const Payload&) {
  if (!IsMusicEnabled()) return;
  StopTrack();
  NextTrack();
  PlayTrack();
}

void AudioManager::AllTutorialStageCompleted(const Payload&) {
  // Moves only the index; the track now playing goes on.
  if (IsMusicEnabled()) NextTrack();
}

void AudioManager::ContinueGame(const Payload&) {
  if (IsMusicEnabled() && BackgroundMusic) BackgroundMusic->UnPause();
}

void AudioManager::PlayerLoseGame(const Payload&) { PlayGroupSound(_deathSounds, 1); }

// A removed character shares the death sounds with the player, who gets them at factor 1, but is
// scaled by BotSoundCoefficient.
void AudioManager::Remove(const Payload&) { PlayGroupSound(_deathSounds, BotSoundCoefficient); }

void AudioManager::Left(const Payload& data) { PlayMove(data); }

void AudioManager::Right(const Payload& data) { PlayMove(data); }

void AudioManager::PlayMove(const Payload& data) const {
  // A payload without an int counts as id 0.
  const int id = data.Is<int>() ? data.As<int>() : 0;
  PlayGroupSound(_moveSounds, FactorFor(id != DataManager::BaseData().DefaultPlayerId));
}

void AudioManager::BuffReceive(const Payload& data) {
  const Character* character = data.Pair<Character, LevelCell>().first;
  // With no character the flag is false, the same as for a negative CharacterId.
  PlayGroupSound(_buffSounds, FactorFor(character && character->CharacterId >= 0));
}

void AudioManager::CharacterLevelUp(const Payload& data) {
  const Character* character = data.Object<Character>();
  PlayGroupSound(_levelUpSounds, FactorFor(character && character->IsBot()));
}

void AudioManager::ChangeMusicSettings(const Payload& data) {
  // The setting has to flip before the branch: LoadGame checks it again and would otherwise refuse
  // to play.
  SetMusicEnabled(!IsMusicEnabled());
  if (IsMusicEnabled()) {
    LoadGame(data);
  } else {
    StopTrack();
  }
}

void AudioManager::ChangeSoundSettings(const Payload&) { SetSoundsEnabled(!IsSoundsEnabled()); }

void AudioManager::PauseBackgroundMusic(const Payload&) {
  if (BackgroundMusic) BackgroundMusic->Pause();
}

void AudioManager::PlayBackgroundMusic(const Payload&) {
  if (BackgroundMusic) BackgroundMusic->UnPause();
}

void AudioManager::PlayClickSound(const Payload&) {
  if (IsSoundsEnabled() && Click) Click->Play();
}

// One sound of the group, overlapping whatever already plays.
void AudioManager::PlayGroupSound(const std::vector<engine::AudioSource*>& group, float factor) const {
  // The empty test also protects the indexing below, which has no valid element for an empty
  // group.
  if (!IsSoundsEnabled() || group.empty()) return;
  // Three sources need an index from 0 to 2, so this relies on Range leaving out its upper bound.
  engine::AudioSource* source = group[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
  source->PlayOneShot(source->clip, factor);
}
