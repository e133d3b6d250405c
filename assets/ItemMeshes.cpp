/*
 * Builds the item models from simple solids in the colours of look_. Each method fills its own
 * MeshBuilder and returns the finished mesh under a name. Place sets the position and turn for the
 * shapes added after it, until it is called again or ResetPlacement clears it.
 */
#include "assets/ItemMeshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/MeshBuilder.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vector3 kAxisX{1, 0, 0};
const Vector3 kAxisZ{0, 0, 1};

// Turns shapes built around +y so that they face the camera (-z).
Quaternion StandUp() { return Quaternion::AngleAxis(-90, kAxisX); }

}  // namespace

std::shared_ptr<const engine::Mesh> ItemMeshes::Helmet() const {
  MeshBuilder b;
  b.Ellipsoid({0, 0.04f, 0}, {0.42f, 0.40f, 0.42f}, 4, 12, look_.helmet, 0, 90);
  b.Prism({0, 0, 0}, 0.5f, 0.5f, 0.06f, 12, LocationLook::Shade(look_.helmet, 0.85f));
  // A ridge running over the crown from front to back.
  std::vector<Vector3> ridge;
  for (int i = 0; i <= 8; ++i) {
    const float a = kPi * static_cast<float>(i) / 8;
    // Runs 0.01 outside the dome's radii of 0.40 and 0.42, so the tube is partly sunk into the
    // shell. i = 4 is the top, at y = 0.45.
    ridge.push_back({0, 0.04f + 0.41f * std::sin(a), 0.43f * std::cos(a)});
  }
  b.Tube(ridge, 0.05f, 4, false, look_.helmetStripe);
  return b.Build("Helmet");
}

std::shared_ptr<const engine::Mesh> ItemMeshes::Spring() const {
  MeshBuilder b;
  const float plate = 0.06f, coilHeight = 0.6f;
  b.Prism({0, 0, 0}, 0.3f, 0.3f, plate, 10, look_.springPlate);
  std::vector<Vector3> coil;
  const int turns = 4, perTurn = 10;
  for (int i = 0; i <= turns * perTurn; ++i) {
    // 41 points, 36 degrees apart, climb four turns from y = 0.06 to 0.66, where the upper plate
    // sits.
    const float t = static_cast<float>(i) / static_cast<float>(turns * perTurn);
    const float a = 2 * kPi * static_cast<float>(turns) * t;
    coil.push_back({0.24f * std::cos(a), plate + coilHeight * t, 0.24f * std::sin(a)});
  }
  b.Tube(coil, 0.04f, 5, false, look_.spring);
  b.Prism({0, plate + coilHeight, 0}, 0.3f, 0.3f, plate, 10, look_.springPlate);
  return b.Build("Spring");
}

std::shared_ptr<const engine::Mesh> ItemMeshes::Wings() const {
  MeshBuilder b;
  const Vector3 hinge{0.1f, 0.3f, 0};
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float length = 0.62f - 0.1f * static_cast<float>(i);
      const float angle = 15 + 25 * static_cast<float>(i);
      const float rad = angle * kPi / 180;
      // The feather's middle lies half its length from the hinge: the first, 0.62 long at 15
      // degrees, is centred at (0.40, 0.38). The sign of side mirrors both x and the angle.
      const Vector3 middle{hinge.x + std::cos(rad) * length / 2, hinge.y + std::sin(rad) * length / 2, 0};
      b.Place({side * middle.x, middle.y, 0}, Quaternion::AngleAxis(side * angle, kAxisZ));
      b.Box({}, {length, 0.2f, 0.08f}, i == 0 ? look_.wingGold : look_.wing);
    }
  }
  // Without this the body would be placed and turned like the last feather.
  b.ResetPlacement();
  b.Ellipsoid({0, hinge.y, 0}, {0.13f, 0.13f, 0.13f}, 2, 4, look_.wingGold);
  return b.Build("Wings");
}

std::shared_ptr<const engine::Mesh> ItemMeshes::Star() const {
  MeshBuilder b;
  b.Place({0, 0.5f, 0}, StandUp());
  b.Extrusion(MeshBuilder::StarOutline(5, 0.46f, 0.2f), -0.07f, 0.07f, look_.star);
  return b.Build("Star");
}

std::shared_ptr<const engine::Mesh> ItemMeshes::Coin() const {
  MeshBuilder b;
  b.Place({0, 0.45f, 0}, StandUp());
  b.Prism({0, -0.05f, 0}, 0.34f, 0.34f, 0.1f, 14, look_.coin);
  b.Torus({}, 0.36f, 0.06f, 14, 5, LocationLook::Shade(look_.coin, 0.85f));
  // The crystal the coin pays, set through its middle.
  b.Ellipsoid({}, {0.14f, 0.12f, 0.14f}, 2, 4, look_.gem);
  return b.Build("Coin");
}

std::shared_ptr<const engine::Mesh> ItemMeshes::Burst() const {
  MeshBuilder b;
  std::vector<Quaternion> spikes;
  // Eight spikes lie in the plane facing the camera, 45 degrees apart; the two turned about x
  // point towards and away from it.
  for (int k = 0; k < 8; ++k) spikes.push_back(Quaternion::AngleAxis(45.0f * static_cast<float>(k), kAxisZ));
  spikes.push_back(Quaternion::AngleAxis(90, kAxisX));
  spikes.push_back(Quaternion::AngleAxis(-90, kAxisX));
  for (const Quaternion& turn : spikes) {
    b.Place({}, turn);
    // The cones start at 0.12, inside the core's 0.14, so no gap shows between them.
    b.Cone({0, 0.12f, 0}, 0.07f, 0.36f, 4, look_.burst);
  }
  b.ResetPlacement();
  b.Ellipsoid({}, {0.14f, 0.14f, 0.14f}, 2, 4, look_.burst);
  return b.Build("Burst");
}
