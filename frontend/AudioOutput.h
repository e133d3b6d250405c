#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace engine {
class AudioMixer;
}

namespace frontend {

// The sound device, fed by pushing: once a frame, on the game thread, the scene's mixer renders
// what the device's queue lacks to stay kQueueAheadSeconds ahead. No callback ever touches game
// state from SDL's audio thread.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr double kQueueAheadSeconds = 0.1;

  // nullptr when there is no sound device; says so once on `log`, and the game plays silently.
  static std::unique_ptr<AudioOutput> Open(std::ostream& log);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  void Pump(engine::AudioMixer& mixer);
  // Frames of sound still waiting in the device's queue.
  std::size_t queuedFrames() const;

 private:
  explicit AudioOutput(std::uint32_t device) : device_(device) {}

  std::uint32_t device_;
  std::vector<float> buffer_;
};

}  // namespace frontend
