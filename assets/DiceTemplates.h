#pragma once

#include <array>
#include <string>
#include <string_view>

struct BaseDataObject;

namespace engine {
class Resources;
}

// The bot colours "dicematerial_VeryLow" ... "dicematerial_Danger", in the order of
// CharacterManager::DiceColor.
inline constexpr std::array<std::string_view, 5> kDiceMaterialNames = {"VeryLow", "Low", "Player", "Warning",
                                                                        "Danger"};

// Registers the five bot colours and, for every skin and tier of the configuration, the die
// model "Dice/" + PrefabNamePrefix + tier name ("Dice/Classic/d6"): a root with a MeshRenderer
// drawing "Mesh/Dice/" + prefix + tier. The first skin's models draw with the shared
// "dicematerial_Player", so that bot colours can take its place; every other skin draws with its
// own "Dice/" + prefix + "Material". Paths already registered are left alone, so skins sharing a
// prefix share one set.
void AddDiceTemplates(engine::Resources& resources, const BaseDataObject& config);
