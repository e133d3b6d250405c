/*
 * Gives one location's models their materials and mesh paths. The constructor picks the look, then
 * makes the materials and registers them under the location's prefix. AddMesh registers a mesh and
 * returns its path, and AddPart turns such a path and a material into a child object that draws
 * it.
 */
#include "assets/LocationAssets.h"

#include "data/Location.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

std::shared_ptr<engine::Material> MakeMaterial(std::string name, engine::Color color, bool lit, bool transparent) {
  auto material = std::make_shared<engine::Material>(std::move(name), color);
  material->lit = lit;
  material->transparent = transparent;
  return material;
}

// The water as it looks over its bed, so it can be drawn opaque: the bed then shows only through
// the holes a die leaves, and the surface is one layer of pixels instead of two.
engine::Color WaterOverBed(const LocationLook& look) {
  // Alpha blending worked out once in advance: for the day look, red is 0.16 * 0.78 + 0.80 * 0.22,
  // about 0.30.
  const float a = look.water.a;
  return {look.water.r * a + look.lakeBed.r * (1 - a), look.water.g * a + look.lakeBed.g * (1 - a),
          look.water.b * a + look.lakeBed.b * (1 - a), 1};
}

}  // namespace

// resources_ is kept by reference, so the Resources must outlive this object. The body relies on
// prefix_ and look_ being set already, as paths and colours come from them.
LocationAssets::LocationAssets(engine::Resources& resources, const Location& location)
    : resources_(resources), prefix_(location.PrefabNamePrefix), look_(LocationLook::For(location)) {
  solid_ = Register("Solid", MakeMaterial(prefix_ + "Solid", engine::Color::White(), true, false));
  glow_ = Register("Glow", MakeMaterial(prefix_ + "Glow", engine::Color::White(), false, false));
  water_ = Register("Water", MakeMaterial(prefix_ + "Water", WaterOverBed(look_), true, false));
  fog_ = Register("Fog", MakeMaterial(prefix_ + "Fog", look_.fog, false, false));
  // Must come after solid_ and glow_ are set, since trim() returns one of the two. The same
  // material gets a second path here, not a copy.
  Register("Trim", trim());
}

std::shared_ptr<engine::Material> LocationAssets::Register(std::string_view name,
                                                           std::shared_ptr<engine::Material> material) {
  resources_.AddMaterial(TemplatePath("Materials/" + std::string(name)), material);
  return material;
}

std::string LocationAssets::AddMesh(const std::shared_ptr<const engine::Mesh>& mesh) const {
  std::string path = MeshPath(mesh->name);
  resources_.AddMesh(path, mesh);
  return path;
}

engine::MeshRenderer& LocationAssets::AddPart(engine::GameObject& parent, std::string name, std::string meshPath,
                                              std::shared_ptr<engine::Material> material) {
  engine::GameObject& part = parent.scene().CreateObject(std::move(name), &parent);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(meshPath);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}
