/*
 * Registers three preview templates, each pairing a fixed name with a function that dresses the
 * root object it is handed. The two managers are stood on one shared origin, and the level manager
 * also gets its list of table kinds from a constant table. The bot controller is a bare component
 * with no setup.
 */
#include "assets/PreviewTemplates.h"

#include <utility>

#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "preview/BotInputForPreview.h"
#include "preview/CharacterManagerForPreview.h"
#include "preview/LevelManagerForPreview.h"

namespace {

// Far to the side of the play field, where the camera's preview framing looks. Both managers
// stand here: a die's jump ends at its cell plus its manager's own position.
constexpr engine::Vector3 kPreviewFieldOrigin{296, 0, 38};

// Pairs each table kind with the name stored beside it in PrefabData; a kind left out here is not
// added to the preview level manager by its template.
constexpr std::pair<TableType, const char*> kTableTemplates[] = {
    {TableType::Simple, "Simple"}, {TableType::Slider, "Slider"}, {TableType::Buf1, "Buf1"},
    {TableType::Buf2, "Buf2"},     {TableType::Buf3, "Buf3"},     {TableType::Buf4, "Buf4"},
    {TableType::Money, "Money"},   {TableType::Destroyable, "Destroyable"}, {TableType::Trap, "Trap"},
};

void AddLevelManager(engine::Resources& resources) {
  // The name is written twice, as the lookup key and as the template's own name; keep the two
  // alike. The function captures nothing and reads only constants, so it stays valid after this
  // call returns.
  resources.AddTemplate("LevelManagerForPreview", engine::Template{"LevelManagerForPreview", [](engine::GameObject& root) {
                                                                     root.transform().localPosition = kPreviewFieldOrigin;
                                                                     auto& manager = root.AddComponent<LevelManagerForPreview>();
                                                                     for (const auto& [kind, name] : kTableTemplates) {
                                                                       manager.PrefabData.push_back({kind, name});
                                                                     }
                                                                   }});
}

void AddCharacterManager(engine::Resources& resources) {
  resources.AddTemplate("CharacterManagerForPreview",
                        engine::Template{"CharacterManagerForPreview", [](engine::GameObject& root) {
                                           // Must match the level manager's position: moving only
                                           // one would make dice land beside their cells.
                                           root.transform().localPosition = kPreviewFieldOrigin;
                                           root.AddComponent<CharacterManagerForPreview>();
                                         }});
}

void AddBotInput(engine::Resources& resources) {
  resources.AddTemplate("BotInputForPreview", engine::Template{"BotInputForPreview", [](engine::GameObject& root) {
                                                                 root.AddComponent<BotInputForPreview>();
                                                               }});
}

}  // namespace

void AddPreviewTemplates(engine::Resources& resources) {
  AddLevelManager(resources);
  AddCharacterManager(resources);
  AddBotInput(resources);
}
