#pragma once

#include <memory>

namespace engine {
struct AudioClip;
}

// The game's sounds, written as waveforms by our own code when the scene is built: nothing is
// loaded from files. Mono, 22,050 samples a second.
class SoundSynthesizer {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kMusicTracks = 3;
  static constexpr int kVariants = 3;

  SoundSynthesizer() = delete;

  static std::shared_ptr<const engine::AudioClip> Click();
  // variant 0 ... kVariants - 1: slightly different pitches so repeats do not drone.
  static std::shared_ptr<const engine::AudioClip> Move(int variant);
  static std::shared_ptr<const engine::AudioClip> Death(int variant);
  static std::shared_ptr<const engine::AudioClip> Buff(int variant);
  static std::shared_ptr<const engine::AudioClip> LevelUp(int variant);
  // A loop of a few bars: melody, bass and a soft beat.
  static std::shared_ptr<const engine::AudioClip> MusicTrack(int track);
};
