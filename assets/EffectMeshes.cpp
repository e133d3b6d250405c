#include "assets/EffectMeshes.h"

#include "assets/MeshBuilder.h"

namespace {

constexpr engine::Color kDust{0.93f, 0.90f, 0.83f, 1};
constexpr engine::Color kDustLight{1.0f, 0.98f, 0.94f, 1};
constexpr engine::Color kWater{0.92f, 0.97f, 1.0f, 1};
constexpr engine::Color kFoam{0.95f, 0.98f, 1.0f, 1};

}  // namespace

std::shared_ptr<const engine::Mesh> EffectMeshes::DustPuff() {
  MeshBuilder b;
  b.Ellipsoid({}, {0.13f, 0.1f, 0.13f}, 3, 6, kDust, -90, 90, 0.18f, 7);
  b.Ellipsoid({0.07f, 0.05f, 0.02f}, {0.08f, 0.07f, 0.08f}, 2, 5, kDustLight, -90, 90, 0.2f, 3);
  return b.Build("DustPuff");
}

std::shared_ptr<const engine::Mesh> EffectMeshes::Droplet() {
  MeshBuilder b;
  b.Ellipsoid({}, {0.1f, 0.1f, 0.1f}, 2, 5, kWater);
  b.Cone({0, 0.03f, 0}, 0.08f, 0.24f, 5, kWater);
  return b.Build("Droplet");
}

std::shared_ptr<const engine::Mesh> EffectMeshes::Ripple() {
  MeshBuilder b;
  b.Torus({}, 0.42f, 0.035f, 16, 3, kFoam);
  return b.Build("Ripple");
}
