#pragma once

#include <memory>

#include "assets/LocationLook.h"
#include "engine/render/Mesh.h"

// The items standing on buff and coin tables, and the burst shown when one is taken. Each is
// about 0.9 units across with its base at y = 0 and faces -z (toward the camera).
class ItemMeshes {
 public:
  explicit ItemMeshes(const LocationLook& look) : look_(look) {}

  std::shared_ptr<const engine::Mesh> Helmet() const;
  std::shared_ptr<const engine::Mesh> Spring() const;
  std::shared_ptr<const engine::Mesh> Wings() const;
  std::shared_ptr<const engine::Mesh> Star() const;  // the level bonus
  std::shared_ptr<const engine::Mesh> Coin() const;
  std::shared_ptr<const engine::Mesh> Burst() const;

 private:
  LocationLook look_;
};
