/*
 * Registers four templates, each of which puts a single component on the root it is given. Three
 * need nothing more and go through AddManager; the level manager is also filled by ConfigureTables
 * with its table kinds and debug materials as soon as it is added.
 */
#include "assets/TutorialTemplates.h"

#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "tutorial/BotInputForTutorial.h"
#include "tutorial/CharacterManagerForTutorial.h"
#include "tutorial/LevelManagerForTutorial.h"
#include "tutorial/TutorialManager.h"

namespace {

// Stage layouts may hold every kind; each location registers a template under the kind's name.
constexpr std::pair<TableType, const char*> kTableTemplates[] = {
    {TableType::Simple, "Simple"}, {TableType::Slider, "Slider"}, {TableType::Buf1, "Buf1"},
    {TableType::Buf2, "Buf2"},     {TableType::Buf3, "Buf3"},     {TableType::Buf4, "Buf4"},
    {TableType::Money, "Money"},   {TableType::Destroyable, "Destroyable"}, {TableType::Trap, "Trap"},
};

// Expects a newly added manager: PrefabData is appended to, so a second call would list every kind
// twice, while materials is replaced as a whole. The materials are created here, so each manager
// built gets its own set.
void ConfigureTables(LevelManager& manager) {
  for (const auto& [kind, name] : kTableTemplates) manager.PrefabData.push_back({kind, name});
  manager.materials = {
      std::make_shared<engine::Material>("DebugPlayerTable", engine::Color{0.95f, 0.25f, 0.25f, 1}),
      std::make_shared<engine::Material>("DebugBotTable", engine::Color{0.25f, 0.45f, 0.95f, 1}),
      std::make_shared<engine::Material>("DebugFreeTable", engine::Color{0.85f, 0.85f, 0.85f, 1}),
  };
}

// The component type is fixed by the template argument, so the lambda captures nothing; name
// serves as both the lookup key and the template's own name.
template <typename Manager>
void AddManager(engine::Resources& resources, const char* name) {
  resources.AddTemplate(name, engine::Template{name, [](engine::GameObject& root) { root.AddComponent<Manager>(); }});
}

}  // namespace

void AddTutorialTemplates(engine::Resources& resources) {
  AddManager<TutorialManager>(resources, "TutorialManager");
  AddManager<CharacterManagerForTutorial>(resources, "CharacterManagerForTutorial");
  AddManager<BotInputForTutorial>(resources, "BotInputForTutorial");
  // Written out because AddManager drops the reference from AddComponent, which ConfigureTables
  // needs.
  resources.AddTemplate("LevelManagerForTutorial",
                        engine::Template{"LevelManagerForTutorial", [](engine::GameObject& root) {
                                           ConfigureTables(root.AddComponent<LevelManagerForTutorial>());
                                         }});
}
