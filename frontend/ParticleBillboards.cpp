/*
 * Turns an emitter into model matrices for one shared quad, worked out afresh from its time with
 * no state kept between frames.
 */
#include "frontend/ParticleBillboards.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {

namespace {

// Spread over the upper half of a sphere, so a burst rises off the table it starts on.
constexpr std::array<engine::Vector3, ParticleBillboards::kSpritesPerEmitter> kDirections{{
    {0.0f, 1.0f, 0.0f},   {0.7f, 0.6f, 0.0f},  {-0.7f, 0.6f, 0.0f}, {0.0f, 0.6f, 0.7f},
    {0.0f, 0.6f, -0.7f},  {0.5f, 0.3f, 0.5f},  {-0.5f, 0.3f, -0.5f}, {0.5f, 0.3f, -0.5f},
}};

constexpr std::array<engine::Color, 6> kPalette{{
    {1.0f, 0.95f, 0.6f, 1},  // sparks
    {0.55f, 0.85f, 1.0f, 1}, // splash
    {1.0f, 0.55f, 0.3f, 1},  // fire
    {0.7f, 1.0f, 0.5f, 1},   // buff
    {1.0f, 0.6f, 0.9f, 1},   // magic
    {0.9f, 0.9f, 0.9f, 1},   // dust
}};

}  // namespace

void ParticleBillboards::Append(const ParticleEmitter& emitter, engine::Quaternion cameraRotation,
                                std::vector<Matrix4>& out) {
  // fmod repeats the burst once time passes the duration: 2.5 in a run of 2 gives 0.25. A negative
  // time counts as 0, and a duration of 0 or less holds the burst at its start.
  const float progress =
      emitter.duration > 0 ? std::fmod(std::max(emitter.time, 0.0f), emitter.duration) / emitter.duration : 0.0f;
  // Shrinks from 0.25 towards 0.075 while the reach below grows from 0.3 towards 1.8.
  const float size = 0.25f * (1.0f - 0.7f * progress);
  const float reach = 0.3f + 1.5f * progress;
  for (const engine::Vector3& direction : kDirections) {
    out.push_back(Matrix4::TranslationRotationScale(emitter.position + direction * reach, cameraRotation,
                                                    {size, size, size}));
  }
}

engine::Color ParticleBillboards::ColorOf(int kind) {
  const auto count = static_cast<int>(kPalette.size());
  // % keeps the sign of kind, so count is added before a second %: -1 gives 5 and 6 gives 0.
  return kPalette[static_cast<std::size_t>(((kind % count) + count) % count)];
}

engine::Mesh ParticleBillboards::QuadMesh() {
  engine::Mesh quad;
  quad.name = "particle quad";
  quad.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

}  // namespace frontend
