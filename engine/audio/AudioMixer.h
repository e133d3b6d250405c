#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioSource;
struct AudioClip;

// Every sounding voice of a scene: each source's own clip and its one-shots. A front end pulls
// the mix with Render on the game thread.
//
// One clock moves the voices, never two. Until anyone calls Render, the scene advances them by
// game time at the start of each frame, so a headless run still hears its clips end on time.
// The first Render hands the clock to the renderer for good: from then on voices advance by what
// was rendered and game time leaves them alone, however irregularly the front end pulls.
class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  float masterVolume = 1;
  bool mute = false;

  // Fills interleavedStereo (left, right, ...) with the sum of every voice, resampled by linear
  // interpolation to sampleRate and clamped to [-1, 1], and advances the voices by what it rendered.
  void Render(std::span<float> interleavedStereo, int sampleRate);
  bool renderDriven() const { return renderDriven_; }
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  friend class AudioSource;
  friend class Scene;

  struct Voice {
    AudioSource* source;
    std::shared_ptr<const AudioClip> clip;
    double frame = 0;  // playhead in the clip's own frames
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
  };

  // The scene's frame: moves the voices by game time unless a renderer is the clock.
  void AdvanceGameTime(float seconds);

  void StartMain(AudioSource& source, std::shared_ptr<const AudioClip> clip);
  void StartOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void StopAll(const AudioSource& source);
  void SetPaused(const AudioSource& source, bool paused);
  bool IsSounding(const AudioSource& source) const;
  const Voice* MainVoice(const AudioSource& source) const;

  // Moves a voice on by frames of its clip; false when it has run out.
  static bool MoveOn(Voice& voice, double frames);
  void MixVoice(Voice& voice, std::span<float> out, int sampleRate) const;
  float GainOf(const Voice& voice) const;

  std::vector<Voice> voices_;
  bool renderDriven_ = false;
};

}  // namespace engine
