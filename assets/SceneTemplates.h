#pragma once

#include <array>
#include <string_view>

struct BaseDataObject;

namespace engine {
class Resources;
}

// The slots of the title-screen morph; each holds the current skin's model of the same name.
inline constexpr std::array<std::string_view, 3> kMorphSlots = {"DiceA", "DiceB", "DiceC"};

// Every template the game loads by name: the managers, the title-screen location and morph, and
// the dice models of every skin. Visuals are empty named objects until the renderer lands.
void RegisterSceneTemplates(engine::Resources& resources, const BaseDataObject& config);
