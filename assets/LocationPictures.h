#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

struct Location;

// Pictures the location menu and the tutorial panel show, drawn by code: one postcard per
// location at "Location/" + PrefabNamePrefix + "location_image" (painted with the location's own
// colours, and the location's icon too), the four buffs, the slider, the two dangerous tables and a padlock.
namespace LocationPictures {

inline constexpr std::string_view kHelmet = "Tutorial/Helmet";
inline constexpr std::string_view kSpring = "Tutorial/Spring";
inline constexpr std::string_view kWings = "Tutorial/Wings";
inline constexpr std::string_view kLevelBonus = "Tutorial/LevelBonus";
inline constexpr std::string_view kCollapsingTable = "Tutorial/CollapsingTable";
inline constexpr std::string_view kTrap = "Tutorial/Trap";
inline constexpr std::string_view kSlider = "Tutorial/Slider";
inline constexpr std::string_view kPadlock = "UI/Padlock";

std::string LocationImagePath(const Location& location);

// Adds the pictures that are not there yet.
void Register(engine::Resources& resources, const std::vector<Location>& locations);

}  // namespace LocationPictures
