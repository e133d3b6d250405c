#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A sound as PCM: interleaved float samples in [-1, 1], `channels` to a frame.
//
// A clip that takes time to make may leave `samples` empty and set `makeSamples` and
// `deferredFrames` instead: it is made the first time Samples() is read (the mixer reads it on the
// game thread), and until then it times as a clip of that many frames. A run that only times its
// sounds, headless, never makes them.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;
  std::function<std::vector<float>()> makeSamples;
  std::size_t deferredFrames = 0;

  std::size_t frameCount() const {
    if (channels <= 0) return 0;
    return makeSamples ? deferredFrames : samples.size() / static_cast<std::size_t>(channels);
  }
  // Seconds.
  double length() const { return IsPlayable() ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
  bool IsPlayable() const { return sampleRate > 0 && channels > 0 && frameCount() > 0; }
  // The samples, made now if they were deferred: exactly frameCount() frames of them, whatever the
  // maker returned (cut, or filled out with silence).
  const std::vector<float>& Samples() const;

 private:
  mutable std::vector<float> deferred_;
  mutable bool made_ = false;
};

}  // namespace engine
