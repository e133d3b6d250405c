#include "assets/SceneTemplates.h"

#include <string>

#include "assets/CharacterManagerTemplates.h"
#include "assets/LevelManagerTemplates.h"
#include "assets/LocationTemplates.h"
#include "assets/ProgressionTemplates.h"
#include "data/BaseDataObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "input/InputManager.h"

namespace {

// Managers whose components have not landed yet: the names must resolve all the same.
constexpr std::string_view kPlaceholderManagers[] = {
    "TutorialManager",        "LevelManagerForTutorial",    "CharacterManagerForTutorial",
    "AnalyticsManager",       "LevelManagerForPreview",     "CharacterManagerForPreview",
};

void AddEmpty(engine::Resources& resources, const std::string& path, std::string name) {
  resources.AddTemplate(path, engine::Template{std::move(name), nullptr});
}

void AddManagers(engine::Resources& resources) {
  resources.AddTemplate("InputManager", engine::Template{"InputManager", [](engine::GameObject& root) {
                                                           root.AddComponent<InputManager>();
                                                         }});
  AddLevelManagerTemplates(resources);
  AddCharacterManagerTemplates(resources);
  AddProgressionTemplates(resources);
  for (std::string_view name : kPlaceholderManagers) AddEmpty(resources, std::string(name), std::string(name));
}

void AddMorph(engine::Resources& resources) {
  resources.AddTemplate("morph_anim", engine::Template{"morph_anim", [](engine::GameObject& root) {
                                                         engine::GameObject& morph =
                                                             root.scene().CreateObject("Morph", &root);
                                                         for (std::string_view slot : kMorphSlots) {
                                                           root.scene().CreateObject(std::string(slot), &morph);
                                                         }
                                                       }});
}

// The tables and surroundings of every location, with their meshes and materials.
void AddLocations(engine::Resources& resources, const BaseDataObject& config) {
  RegisterLocationTemplates(resources, config);
}

// Skins may share a prefix; the first registration serves them all.
void AddDice(engine::Resources& resources, const BaseDataObject& config) {
  for (const auto& skin : config.DiceCustomize) {
    for (std::string_view slot : kMorphSlots) {
      const std::string name = skin.PrefabNamePrefix + std::string(slot);
      if (!resources.FindTemplate("Dice/" + name)) AddEmpty(resources, "Dice/" + name, name);
    }
  }
}

}  // namespace

void RegisterSceneTemplates(engine::Resources& resources, const BaseDataObject& config) {
  AddManagers(resources);
  AddMorph(resources);
  AddLocations(resources, config);
  AddDice(resources, config);
}
