#pragma once

#include <array>
#include <string_view>

struct BaseDataObject;

namespace engine {
class Resources;
}

// The slots of the title-screen morph; each holds the current skin's model of the same name.
inline constexpr std::array<std::string_view, 3> kMorphSlots = {"d6", "d12", "d20"};

// Every template the game loads by name: the managers, the title-screen location and morph, the
// locations' tables and surroundings, the dice models of every skin, the die and its controller.
// Managers not built yet stand as empty named objects.
void RegisterSceneTemplates(engine::Resources& resources, const BaseDataObject& config);
