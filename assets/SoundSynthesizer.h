#pragma once

#include <memory>

namespace engine {
struct AudioClip;
}

// The game's sounds, written as waveforms by our own code: nothing is loaded from files. Mono,
// 22,050 samples a second. The clips are made with the scene but write their samples when they
// are first mixed.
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
