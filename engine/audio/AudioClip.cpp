/*
 * Serves a clip's samples, running its maker on the first read and keeping the buffer for later
 * reads.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

const std::vector<float>& AudioClip::Samples() const {
  if (!makeSamples) return samples;
  if (!made_) {
    deferred_ = makeSamples();
    deferred_.resize(frameCount() * static_cast<std::size_t>(channels > 0 ? channels : 0), 0.0f);
    made_ = true;
  }
  return deferred_;
}

}  // namespace engine
