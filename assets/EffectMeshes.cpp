/*
 * Builds three small effect meshes out of simple solids set round the y axis. Two of them place
 * their pieces with a shared ring helper, and the third is a single torus. Each call builds a new
 * mesh, so a caller that needs one often should keep it.
 */
#include "assets/EffectMeshes.h"

#include <cmath>
#include <numbers>

#include "assets/MeshBuilder.h"

namespace {

constexpr engine::Color kDust{0.93f, 0.90f, 0.83f, 1};
constexpr engine::Color kDustLight{1.0f, 0.98f, 0.94f, 1};
constexpr engine::Color kWater{0.92f, 0.97f, 1.0f, 1};
constexpr engine::Color kFoam{0.95f, 0.98f, 1.0f, 1};
constexpr int kPuffs = 6;
constexpr int kDrops = 7;

// The i-th of n places round a ring, turned a little so that no piece sits straight in front.
engine::Vector3 OnRing(int i, int n, float radius, float y) {
  // The 0.3 shifts every piece by 0.3 of a step: with six pieces the first sits at 18 degrees, not
  // 0.
  const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.3f) / static_cast<float>(n);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

std::shared_ptr<const engine::Mesh> EffectMeshes::DustRing() {
  MeshBuilder b;
  for (int i = 0; i < kPuffs; ++i) {
    const engine::Vector3 at = OnRing(i, kPuffs, 0.45f, 0.08f);
    const auto seed = static_cast<unsigned>(i + 1);
    b.Ellipsoid(at, {0.13f, 0.1f, 0.13f}, 3, 6, kDust, -90, 90, 0.18f, seed);
    // The smaller puff is shifted the same way at each place, not turned with the ring. Adding 10
    // keeps its seeds, 11 to 16, apart from the large puffs' 1 to 6.
    b.Ellipsoid(at + engine::Vector3{0.07f, 0.05f, 0.02f}, {0.08f, 0.07f, 0.08f}, 2, 5, kDustLight, -90, 90, 0.2f, seed + 10);
  }
  return b.Build("DustRing");
}

std::shared_ptr<const engine::Mesh> EffectMeshes::SplashCrown() {
  MeshBuilder b;
  for (int i = 0; i < kDrops; ++i) {
    const engine::Vector3 at = OnRing(i, kDrops, 0.3f, 0);
    b.Ellipsoid(at, {0.1f, 0.1f, 0.1f}, 2, 5, kWater);
    b.Cone(at + engine::Vector3{0, 0.03f, 0}, 0.08f, 0.24f, 5, kWater);
  }
  return b.Build("SplashCrown");
}

std::shared_ptr<const engine::Mesh> EffectMeshes::Ripple() {
  MeshBuilder b;
  b.Torus({}, 0.42f, 0.035f, 16, 3, kFoam);
  return b.Build("Ripple");
}
