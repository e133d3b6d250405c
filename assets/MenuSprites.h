#pragma once

#include <string_view>

namespace engine {
class Resources;
}

// The interface's pictures, drawn by code into small textures: white so that an image's colour
// tints them. Rounded rects are sliced, so one sprite serves every button size.
namespace MenuSprites {

inline constexpr std::string_view kRoundedRect = "UI/RoundedRect";  // 96 x 96, radius 36, sliced
inline constexpr std::string_view kPill = "UI/Pill";                // 96 x 96, radius 48 (round ends), sliced
inline constexpr std::string_view kCircle = "UI/Circle";            // 64 x 64 disc
inline constexpr std::string_view kRing = "UI/Ring";                // 64 x 64 ring, for the loader
inline constexpr std::string_view kCrystal = "UI/Crystal";          // 64 x 64 faceted gem, in colour
inline constexpr std::string_view kDiceIcon = "UI/DiceIcon";        // 64 x 64 die face with five pips
inline constexpr std::string_view kGear = "UI/Gear";                // 64 x 64 cog
inline constexpr std::string_view kPlay = "UI/Play";                // 64 x 64 triangle pointing right
inline constexpr std::string_view kPin = "UI/Pin";                  // 64 x 64 map pin
inline constexpr std::string_view kCross = "UI/Cross";              // 64 x 64 close mark

// Adds the sprites that are not there yet; true when all are present afterwards.
bool Register(engine::Resources& resources);

}  // namespace MenuSprites
