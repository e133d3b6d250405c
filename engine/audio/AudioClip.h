#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A sound as PCM: interleaved float samples in [-1, 1], `channels` to a frame.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  // Seconds.
  double length() const { return IsPlayable() ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
  bool IsPlayable() const { return sampleRate > 0 && channels > 0 && frameCount() > 0; }
};

}  // namespace engine
