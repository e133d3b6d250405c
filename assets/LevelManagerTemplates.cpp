/*
 * Registers one named template whose callback adds a LevelManagerForGame to the new root and
 * passes it to Configure. Configure runs when the callback does, not at registration, so each run
 * makes its own set of debug materials.
 */
#include "assets/LevelManagerTemplates.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "level/LevelManagerForGame.h"

namespace {

// The kinds the generator places; each location registers a template under the kind's name.
constexpr std::pair<TableType, const char*> kTableTemplates[] = {
    {TableType::Simple, "Simple"}, {TableType::Slider, "Slider"}, {TableType::Buf1, "Buf1"},
    {TableType::Buf2, "Buf2"},     {TableType::Buf3, "Buf3"},     {TableType::Buf4, "Buf4"},
    {TableType::Money, "Money"},   {TableType::Destroyable, "Destroyable"}, {TableType::Trap, "Trap"},
};

// The table names are appended but the materials are replaced, so a second call on the same
// manager would list each kind twice. The materials stand in the order player, bot, free.
void Configure(LevelManager& manager) {
  for (const auto& [kind, name] : kTableTemplates) manager.PrefabData.push_back({kind, name});
  manager.materials = {
      std::make_shared<engine::Material>("DebugPlayerTable", engine::Color{0.95f, 0.25f, 0.25f, 1}),
      std::make_shared<engine::Material>("DebugBotTable", engine::Color{0.25f, 0.45f, 0.95f, 1}),
      std::make_shared<engine::Material>("DebugFreeTable", engine::Color{0.85f, 0.85f, 0.85f, 1}),
  };
}

}  // namespace

void AddLevelManagerTemplates(engine::Resources& resources) {
  resources.AddTemplate("LevelManagerForGame", engine::Template{"LevelManagerForGame", [](engine::GameObject& root) {
                                                                  Configure(root.AddComponent<LevelManagerForGame>());
                                                                }});
}
