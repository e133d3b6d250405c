/*
 * Builds the meshes a location's surroundings need and registers four templates that assemble
 * them. The work falls in two phases: meshes are made and stored once, at registration, while the
 * build functions run later, whenever a template is instantiated. Those functions capture mesh
 * names, materials and measures by value, so they stay valid after the registering call has
 * returned and its references are gone. Repeated tiles therefore refer to the same stored meshes.
 * Positions are local to the template's root, which whoever instantiates it has to place.
 */
#include "assets/EnvironmentTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/EnvironmentMeshes.h"
#include "assets/FieldLayout.h"
#include "assets/LocationAssets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SurfaceCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/WaterManager.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLength = EnvironmentMeshes::kTileLength;
// Wide enough to fill the view at its distance, narrow enough to stay clear of the other field
// (the preview stands about 300 to the side of the play field): a wider one stood across the
// play field ahead and hid everything behind it once the camera came near.
constexpr engine::Vector2 kBackdropSize{240, 320};
// For a mesh centred on its origin, half of the 320 height puts the bottom edge at 110 - 160 = -50
// and the top at 270.
constexpr float kBackdropMiddle = 110;  // the backdrop's bottom edge well below the water

// The short name is passed through TemplatePath to get the location's own path, so "Water" can be
// registered for several locations side by side. The build function is stored, not run, here.
void AddTemplate(engine::Resources& resources, const LocationAssets& assets, const std::string& name,
                 std::function<void(GameObject&)> build) {
  resources.AddTemplate(assets.TemplatePath(name), engine::Template{name, std::move(build)});
}

// The two water meshes share one material and one position; the bed takes the solid material and
// lies 2.9 lower (3.5 - 0.6). The x centre comes from the field, so the water follows a layout
// whose middle is not 9.
void RegisterWater(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field) {
  const EnvironmentMeshes meshes(assets.look());
  const std::string surfaceMesh = assets.AddMesh(meshes.WaterSurface());
  const std::string farMesh = assets.AddMesh(meshes.FarWater());
  const std::string bedMesh = assets.AddMesh(meshes.LakeBed());
  const auto water = assets.water();
  const auto solid = assets.solid();
  const float centreX = field.centreX;
  AddTemplate(resources, assets, "Water", [=](GameObject& root) {
    root.SetTag(WaterManager::kIgnoredTag);
    // The tile runs from its origin along +z, so its parts sit half a length ahead: z = 108 for
    // the 216 tile.
    const Vector3 middle{centreX, -EnvironmentTemplates::kSurfaceDrop, kLength / 2};
    auto& surface = LocationAssets::AddPart(root, "Surface", surfaceMesh, water);
    surface.gameObject().transform().localPosition = middle;
    auto& hitSurface = surface.gameObject().AddComponent<engine::SurfaceCollider>();
    hitSurface.size = {EnvironmentMeshes::kSurfaceWidth, kLength};
    LocationAssets::AddPart(root, "FarWater", farMesh, water).gameObject().transform().localPosition = middle;
    auto& bed = LocationAssets::AddPart(root, "Bed", bedMesh, solid);
    bed.gameObject().transform().localPosition = {centreX, -EnvironmentTemplates::kBedDrop, kLength / 2};

    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    const float top = -EnvironmentTemplates::kVolumeTopDrop;
    // The box is placed by its centre, hence half the depth below the top: -0.35 - 1.5 = -1.85,
    // spanning -0.35 to -3.35. That holds the surface at -0.6 and ends just above the bed at -3.5.
    volume.center = {centreX, top - EnvironmentTemplates::kVolumeDepth / 2, kLength / 2};
    volume.size = {EnvironmentMeshes::kSurfaceWidth, EnvironmentTemplates::kVolumeDepth, kLength};

    auto& manager = root.AddComponent<WaterManager>();
    // These are plain pointers into the tile's own objects, set once AddComponent has returned, so
    // code running inside AddComponent can't rely on them.
    manager.Surface = &surface;
    manager.SurfaceCollider = &hitSurface;
    manager.Bed = &bed;
  });
}

// In pieces along the step, so the camera's culling spares the vertex work of those out of view.
void RegisterBackground(engine::Resources& resources, const LocationAssets& assets) {
  std::vector<std::string> litMeshes, glowMeshes;
  for (const EnvironmentMeshes::Parts& piece : EnvironmentMeshes(assets.look()).Scenery()) {
    // A piece may lack lit or glowing geometry; skipping the empty half avoids adding a part with
    // nothing to draw. The two lists can thus differ in length, which is harmless since they are
    // never paired by index. Both pointers must be non-null even for an empty mesh.
    if (!piece.lit->indices.empty()) litMeshes.push_back(assets.AddMesh(piece.lit));
    if (!piece.glow->indices.empty()) glowMeshes.push_back(assets.AddMesh(piece.glow));
  }
  const auto solid = assets.solid();
  const auto glow = assets.glow();
  AddTemplate(resources, assets, "Background", [=](GameObject& root) {
    // No position is set, so a piece's place along the step has to be in its vertices.
    for (const std::string& mesh : litMeshes) LocationAssets::AddPart(root, "Scenery", mesh, solid);
    for (const std::string& mesh : glowMeshes) LocationAssets::AddPart(root, "SceneryGlow", mesh, glow);
  });
}

void RegisterFogBackground(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field) {
  const std::string backdropMesh = assets.AddMesh(EnvironmentMeshes(assets.look()).FogBackdrop(kBackdropSize));
  const auto fog = assets.fog();
  const LocationLook look = assets.look();
  const float centreX = field.centreX;
  AddTemplate(resources, assets, "FogBackground", [=](GameObject& root) {
    LocationAssets::AddPart(root, "Backdrop", backdropMesh, fog).gameObject().transform().localPosition = {
        centreX, kBackdropMiddle, EnvironmentTemplates::kBackdropDistance};
    // The location's light travels with its backdrop, so a location change relights the scene.
    GameObject& sun = root.scene().CreateObject("Sun", &root);
    // The angles are the same for each location; the look supplies just the colour and the
    // intensity.
    sun.transform().localRotation = engine::Quaternion::Euler({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
  });
}

void RegisterFinish(engine::Resources& resources, const LocationAssets& assets, const FieldLayout& field) {
  // Posts stand beside the outermost tables, clear of them and of dice jumping past.
  const EnvironmentMeshes::Parts finish = EnvironmentMeshes(assets.look()).Finish(field.halfWidth + 1.8f);
  // With the default half width of 9 the gate is built for 10.8 to either side.
  const std::string archMesh = assets.AddMesh(finish.lit);
  const std::string trimMesh = assets.AddMesh(finish.glow);
  const auto solid = assets.solid();
  const auto trim = assets.trim();
  AddTemplate(resources, assets, "Finish", [=](GameObject& root) {
    LocationAssets::AddPart(root, "Arch", archMesh, solid);
    LocationAssets::AddPart(root, "Trim", trimMesh, trim);
  });
}

}  // namespace

// Call once per location, before its templates are instantiated. The four calls don't read each
// other's results, so their order is free.
void EnvironmentTemplates::Register(engine::Resources& resources, const LocationAssets& assets,
                                    const FieldLayout& field) {
  RegisterWater(resources, assets, field);
  RegisterBackground(resources, assets);
  RegisterFogBackground(resources, assets, field);
  RegisterFinish(resources, assets, field);
}
