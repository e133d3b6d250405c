/*
 * Builds the audio manager's object tree: a click source and groups of sources, each on a child
 * object with a synthesised clip of its own. The manager component is then given the click source
 * and the parent of each group, not the single sounds, so a group can change its size without a
 * change to the manager's fields.
 */
#include "assets/AudioManagerScene.h"

#include <functional>
#include <string>

#include "assets/SoundSynthesizer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/AudioManager.h"

namespace {

constexpr float kBotSoundCoefficient = 0.35f;
constexpr float kMusicVolume = 0.5f;

using ClipMaker = std::function<std::shared_ptr<const engine::AudioClip>(int)>;

engine::AudioSource& AddSource(engine::GameObject& parent, const std::string& name,
                               std::shared_ptr<const engine::AudioClip> clip) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  return source;
}

// Calls make with 0 up to count - 1 and ends each child's name with that index: a count of 2 under
// "MoveSounds" gives MoveSounds0 and MoveSounds1. A count of 0 leaves a group without children.
engine::GameObject* AddGroup(engine::GameObject& root, const std::string& name, const ClipMaker& make, int count) {
  engine::GameObject& group = root.scene().CreateObject(name, &root);
  for (int i = 0; i < count; ++i) AddSource(group, name + std::to_string(i), make(i));
  return &group;
}

}  // namespace

void AddAudioManager(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("AudioManager");
  engine::AudioSource& click = AddSource(root, "Click", SoundSynthesizer::Click());
  engine::GameObject* music = AddGroup(
      root, "BackgroundMusic", [](int track) { return SoundSynthesizer::MusicTrack(track); }, SoundSynthesizer::kMusicTracks);
  // Only the music loops and is turned down here; the click and the other groups keep their
  // sources' own defaults.
  for (engine::AudioSource* track : music->GetComponentsInChildren<engine::AudioSource>(true)) {
    track->loop = true;
    track->volume = kMusicVolume;
  }
  auto& manager = root.AddComponent<AudioManager>();
  manager.BotSoundCoefficient = kBotSoundCoefficient;
  manager.Click = &click;
  manager.BackgroundMusicParent = music;
  const int variants = SoundSynthesizer::kVariants;
  // Each synthesiser function takes the variant's index, so it serves as the ClipMaker directly.
  manager.MoveSoundsParent = AddGroup(root, "MoveSounds", &SoundSynthesizer::Move, variants);
  manager.DeathSoundsParent = AddGroup(root, "DeathSounds", &SoundSynthesizer::Death, variants);
  manager.BuffSoundsParent = AddGroup(root, "BuffSounds", &SoundSynthesizer::Buff, variants);
  manager.LevelUpSoundsParent = AddGroup(root, "LevelUpSounds", &SoundSynthesizer::LevelUp, variants);
}
