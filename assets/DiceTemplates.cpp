#include "assets/DiceTemplates.h"

#include <memory>

#include "assets/DiceMeshes.h"
#include "characters/Character.h"
#include "data/BaseDataObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Bots a level below read calm, the player's own die cream, stronger bots warm. Blues against
// yellow and a dark red: apart in lightness as well as hue, so the classes stay apart for eyes
// that cannot tell red from green.
constexpr engine::Color kDiceColors[] = {
    {0.12f, 0.38f, 0.86f, 1},  // VeryLow: deep blue
    {0.47f, 0.80f, 1.0f, 1},   // Low: sky blue
    {1.0f, 0.97f, 0.90f, 1},   // Player: cream
    {1.0f, 0.84f, 0.12f, 1},   // Warning: yellow
    {0.78f, 0.14f, 0.08f, 1},  // Danger: dark red
};

std::shared_ptr<engine::Material> AddMaterialOnce(engine::Resources& resources, const std::string& path,
                                                  engine::Color color) {
  // A path already taken returns its material as it is, and the colour passed in is ignored.
  if (auto found = resources.FindMaterial(path)) return found;
  auto material = std::make_shared<engine::Material>(path, color);
  resources.AddMaterial(path, material);
  return material;
}

void AddDiceMaterials(engine::Resources& resources) {
  // Names and colours are paired by index, so both tables must keep the same order and length.
  for (std::size_t i = 0; i < kDiceMaterialNames.size(); ++i) {
    AddMaterialOnce(resources, "dicematerial_" + std::string(kDiceMaterialNames[i]), kDiceColors[i]);
  }
}

// The mesh is made with the model's first die: a run shows few of the skins and tiers.
void AddModel(engine::Resources& resources, const std::string& key, const DiceMeshes& meshes, DiceType type,
              std::shared_ptr<engine::Material> material) {
  const std::string meshPath = "Mesh/Dice/" + key;
  resources.AddTemplate("Dice/" + key,
                        engine::Template{key, [meshPath, meshes, type, key, material](engine::GameObject& root) {
                                           engine::Resources& resources = root.scene().resources();
                                           if (!resources.FindMesh(meshPath)) resources.AddMesh(meshPath, meshes.Make(type, key));
                                           auto& renderer = root.AddComponent<engine::MeshRenderer>();
                                           renderer.mesh = meshPath;
                                           renderer.SetSharedMaterial(material);
                                         }});
}

}  // namespace

void AddDiceTemplates(engine::Resources& resources, const BaseDataObject& config) {
  AddDiceMaterials(resources);
  const auto playerColor = resources.FindMaterial("dicematerial_Player");
  for (const DiceCustomize& skin : config.DiceCustomize) {
    const DiceMeshes meshes(DiceMeshes::LookFor(skin));
    // The vertex colours carry the skin; its own material stays white so they show as they are.
    const auto material = skin.Id == 0 ? playerColor
                                       : AddMaterialOnce(resources, "Dice/" + skin.PrefabNamePrefix + "Material",
                                                         engine::Color::White());
    for (const Dice& dice : config.DiceList) {
      // A type that fails this check gets no model, so Make is not asked for its solid.
      if (!IsDefined(dice.Type)) continue;
      const std::string key = Character::ModelKey(skin, dice.Type);
      // The first skin to claim a key decides the look and material for it.
      if (resources.FindTemplate("Dice/" + key)) continue;
      AddModel(resources, key, meshes, dice.Type, material);
    }
  }
}
