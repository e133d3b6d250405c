/*
 * Drives the burst model's visibility, size and turn from the clock of the particle system on the
 * same object.
 */
#include "assets/BurstFlash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void BurstFlash::Refresh() {
  if (!Burst) return;
  const auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
  const bool playing = particles && particles->isPlaying();
  if (Burst->activeSelf() != playing) Burst->SetActive(playing);
  if (!playing) return;
  // Progress through the effect from 0 to 1; a duration of zero counts as finished rather than
  // dividing by zero.
  const float k = particles->duration > 0 ? std::clamp(particles->time() / particles->duration, 0.0f, 1.0f) : 1;
  // Half a sine wave: size 0.3 at the start, 1.5 halfway with the model turned by 100 degrees, and
  // 0.3 again at the end.
  const float size = 0.3f + 1.2f * std::sin(std::numbers::pi_v<float> * k);
  Burst->transform().localScale = {size, size, size};
  Burst->transform().localRotation = engine::Quaternion::AngleAxis(200 * k, {0, 0, 1});
}
