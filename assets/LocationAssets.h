#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/LocationLook.h"

struct Location;

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Resources;
struct Mesh;
}  // namespace engine

// What one location's templates draw with: its look, its shared materials (registered under
// "Location/<prefix>Materials/<name>") and its meshes (registered under "Mesh/<prefix><name>").
class LocationAssets {
 public:
  LocationAssets(engine::Resources& resources, const Location& location);

  const std::string& prefix() const { return prefix_; }
  const LocationLook& look() const { return look_; }
  std::string TemplatePath(std::string_view name) const { return "Location/" + prefix_ + std::string(name); }
  std::string MeshPath(std::string_view name) const { return "Mesh/" + prefix_ + std::string(name); }
  // Registers the mesh under its own name and returns the path renderers name it by.
  std::string AddMesh(const std::shared_ptr<const engine::Mesh>& mesh) const;

  // Lit and opaque; white, so the meshes' vertex colours show as they are.
  const std::shared_ptr<engine::Material>& solid() const { return solid_; }
  // Unlit: crystals, neon, the pick-up burst.
  const std::shared_ptr<engine::Material>& glow() const { return glow_; }
  // Edge bands: glowing at night, plain by day.
  const std::shared_ptr<engine::Material>& trim() const { return look_.trimGlows ? glow_ : solid_; }
  // Opaque, in the location's water colour as seen over its bed; WaterManager binds its mask to a
  // copy, whose holes open onto the bed.
  const std::shared_ptr<engine::Material>& water() const { return water_; }
  // Unlit, in the location's fog colour.
  const std::shared_ptr<engine::Material>& fog() const { return fog_; }

  // A child of parent named `name` drawing the mesh at `meshPath`.
  static engine::MeshRenderer& AddPart(engine::GameObject& parent, std::string name, std::string meshPath,
                                       std::shared_ptr<engine::Material> material);

 private:
  std::shared_ptr<engine::Material> Register(std::string_view name, std::shared_ptr<engine::Material> material);

  engine::Resources& resources_;
  std::string prefix_;
  LocationLook look_;
  std::shared_ptr<engine::Material> solid_, glow_, water_, fog_;
};
