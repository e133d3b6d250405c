/*
 * Keeps only the playback clock, which starts on enable if playOnAwake is set and returns to zero
 * on disable.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  time_ = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Component::time().deltaTime;
  if (loop) {
    // With duration 2, a time of 2.5 wraps to 0.5; a zero duration is left out because fmod would
    // give NaN.
    if (duration > 0) time_ = std::fmod(time_, duration);
  } else if (time_ >= duration) {
    playing_ = false;
    time_ = duration;
  }
}

}  // namespace engine
