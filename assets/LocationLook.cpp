/*
 * Holds three palettes for painting locations and picks one of them. Day, Neon and Glow each start
 * from the struct's defaults and fill in the colours except fog; For chooses between them by the
 * location's prefix and then copies in the location's own fog. Each call builds a fresh look and
 * returns it by value, so a caller can change its copy without touching another's.
 */
#include "assets/LocationLook.h"

#include "data/Location.h"

namespace {

// Bright day on a blue lake: wooden tables, sand islands, palms.
LocationLook Day() {
  // trimGlows is not set in this look and keeps its default of false, so the edge bands use the
  // lit material.
  LocationLook look;
  look.tableTop = {0.86f, 0.63f, 0.38f, 1};
  look.tableSide = {0.66f, 0.45f, 0.26f, 1};
  look.tableLeg = {0.52f, 0.35f, 0.20f, 1};
  look.trim = {0.95f, 0.86f, 0.62f, 1};
  look.beltTop = {0.26f, 0.28f, 0.32f, 1};
  look.beltRail = {0.82f, 0.84f, 0.88f, 1};
  look.beltArrow = {1.0f, 0.82f, 0.18f, 1};
  look.crackedTop = {0.78f, 0.62f, 0.44f, 1};
  look.crackGap = {0.30f, 0.19f, 0.10f, 1};
  look.trapPlate = {0.36f, 0.37f, 0.40f, 1};
  look.trapSpike = {0.84f, 0.86f, 0.90f, 1};
  look.hazardA = {1.0f, 0.80f, 0.10f, 1};
  look.hazardB = {0.12f, 0.12f, 0.12f, 1};
  look.helmet = {0.18f, 0.45f, 0.95f, 1};
  look.helmetStripe = {0.96f, 0.96f, 0.96f, 1};
  look.spring = {0.78f, 0.80f, 0.85f, 1};
  look.springPlate = {0.92f, 0.25f, 0.22f, 1};
  look.wing = {0.98f, 0.98f, 1.0f, 1};
  look.wingGold = {1.0f, 0.78f, 0.25f, 1};
  look.star = {1.0f, 0.80f, 0.10f, 1};
  look.coin = {1.0f, 0.76f, 0.18f, 1};
  look.gem = {0.35f, 0.90f, 1.0f, 1};
  look.burst = {1.0f, 0.95f, 0.55f, 1};
  // The alpha says how strongly the surface hides the bed: at 0.78 the bed colour supplies the
  // other 0.22. LocationAssets blends the two into one opaque colour, so changing lakeBed shifts
  // the water as well.
  look.water = {0.16f, 0.55f, 0.92f, 0.78f};
  look.lakeBed = {0.80f, 0.74f, 0.52f, 1};
  look.scenery = SceneryStyle::Islands;
  look.sceneryBase = {0.94f, 0.86f, 0.60f, 1};  // sand
  look.sceneryA = {0.56f, 0.40f, 0.24f, 1};     // palm trunks
  look.sceneryB = {0.26f, 0.70f, 0.30f, 1};     // fronds
  look.sceneryC = {0.58f, 0.58f, 0.62f, 1};     // rocks
  look.sceneryGlowA = {0.45f, 0.28f, 0.14f, 1};  // unused: nothing glows by day
  look.sceneryGlowB = {0.45f, 0.28f, 0.14f, 1};
  look.finishPost = {0.96f, 0.96f, 0.96f, 1};
  look.finishCheckA = {0.08f, 0.08f, 0.08f, 1};
  look.finishCheckB = {0.98f, 0.98f, 0.98f, 1};
  look.sunColor = {1.0f, 0.97f, 0.90f, 1};
  // Above the default of 1, while the two night looks stay below it at 0.7 and 0.75.
  look.sunIntensity = 1.1f;
  return look;
}

// Dark purple with glowing magenta and cyan edges, pylons in the dark.
LocationLook Neon() {
  LocationLook look;
  look.tableTop = {0.20f, 0.13f, 0.32f, 1};
  look.tableSide = {0.12f, 0.07f, 0.21f, 1};
  look.tableLeg = {0.09f, 0.05f, 0.16f, 1};
  look.trim = {1.0f, 0.22f, 0.86f, 1};
  // Makes LocationAssets::trim() return the unlit glow material, so the trim colour does not
  // depend on the light.
  look.trimGlows = true;
  look.beltTop = {0.07f, 0.05f, 0.12f, 1};
  look.beltRail = {0.22f, 0.18f, 0.30f, 1};
  look.beltArrow = {0.20f, 0.92f, 1.0f, 1};
  look.crackedTop = {0.24f, 0.14f, 0.34f, 1};
  // Brighter than the cracked top around it, where the day look has a darker gap.
  look.crackGap = {1.0f, 0.36f, 0.20f, 1};
  look.trapPlate = {0.14f, 0.10f, 0.20f, 1};
  look.trapSpike = {0.78f, 0.76f, 0.88f, 1};
  look.hazardA = {1.0f, 0.12f, 0.25f, 1};
  look.hazardB = {0.30f, 0.02f, 0.10f, 1};
  look.helmet = {0.10f, 0.85f, 1.0f, 1};
  look.helmetStripe = {1.0f, 0.25f, 0.85f, 1};
  look.spring = {0.85f, 0.55f, 1.0f, 1};
  look.springPlate = {0.20f, 0.92f, 1.0f, 1};
  look.wing = {0.92f, 0.88f, 1.0f, 1};
  look.wingGold = {1.0f, 0.30f, 0.88f, 1};
  look.star = {1.0f, 0.92f, 0.25f, 1};
  look.coin = {1.0f, 0.80f, 0.30f, 1};
  look.gem = {1.0f, 0.30f, 0.90f, 1};
  look.burst = {1.0f, 0.45f, 0.95f, 1};
  // Blended over the bed colour below, this comes out near (0.22, 0.07, 0.40); red, for one, is
  // 0.26 * 0.82 + 0.06 * 0.18.
  look.water = {0.26f, 0.08f, 0.46f, 0.82f};
  look.lakeBed = {0.06f, 0.02f, 0.12f, 1};
  look.scenery = SceneryStyle::Pylons;
  // The postcard draws its pylons in this colour and the discs on top of them in sceneryGlowA.
  look.sceneryBase = {0.10f, 0.07f, 0.16f, 1};   // platforms
  look.sceneryA = {0.15f, 0.11f, 0.22f, 1};      // towers
  look.sceneryB = {0.24f, 0.18f, 0.32f, 1};      // cross beams
  look.sceneryC = {0.18f, 0.14f, 0.26f, 1};      // beam braces
  look.sceneryGlowA = {1.0f, 0.22f, 0.86f, 1};   // magenta bands
  look.sceneryGlowB = {0.20f, 0.90f, 1.0f, 1};   // cyan rings
  look.finishPost = {0.14f, 0.10f, 0.22f, 1};
  look.finishCheckA = {0.10f, 0.05f, 0.18f, 1};
  look.finishCheckB = {1.0f, 0.30f, 0.90f, 1};
  look.sunColor = {0.78f, 0.62f, 1.0f, 1};
  look.sunIntensity = 0.7f;
  return look;
}

// Teal night: stone tables with luminous seams, crystals and glowing mushrooms.
LocationLook Glow() {
  LocationLook look;
  look.tableTop = {0.14f, 0.34f, 0.36f, 1};
  look.tableSide = {0.08f, 0.22f, 0.24f, 1};
  look.tableLeg = {0.06f, 0.16f, 0.18f, 1};
  look.trim = {0.38f, 1.0f, 0.80f, 1};
  look.trimGlows = true;
  look.beltTop = {0.05f, 0.14f, 0.16f, 1};
  look.beltRail = {0.16f, 0.30f, 0.32f, 1};
  look.beltArrow = {0.60f, 1.0f, 0.50f, 1};
  look.crackedTop = {0.18f, 0.36f, 0.36f, 1};
  look.crackGap = {1.0f, 0.72f, 0.25f, 1};
  look.trapPlate = {0.08f, 0.16f, 0.18f, 1};
  look.trapSpike = {0.70f, 0.95f, 0.92f, 1};
  look.hazardA = {1.0f, 0.40f, 0.30f, 1};
  look.hazardB = {0.10f, 0.20f, 0.22f, 1};
  look.helmet = {0.30f, 0.95f, 0.70f, 1};
  look.helmetStripe = {0.95f, 1.0f, 0.85f, 1};
  look.spring = {0.65f, 0.95f, 1.0f, 1};
  look.springPlate = {0.95f, 0.55f, 1.0f, 1};
  look.wing = {0.85f, 1.0f, 0.98f, 1};
  look.wingGold = {0.45f, 1.0f, 0.85f, 1};
  look.star = {1.0f, 0.95f, 0.45f, 1};
  look.coin = {1.0f, 0.85f, 0.40f, 1};
  look.gem = {0.55f, 1.0f, 0.90f, 1};
  look.burst = {0.55f, 1.0f, 0.90f, 1};
  // An alpha of 0.80 leaves a fifth to the bed: green is 0.36 * 0.80 + 0.09 * 0.20, about 0.31.
  look.water = {0.04f, 0.36f, 0.40f, 0.80f};
  look.lakeBed = {0.02f, 0.09f, 0.10f, 1};
  look.scenery = SceneryStyle::Crystals;
  look.sceneryBase = {0.10f, 0.18f, 0.20f, 1};   // dark rock
  look.sceneryA = {0.80f, 0.88f, 0.80f, 1};      // mushroom stems
  look.sceneryB = {0.16f, 0.26f, 0.26f, 1};      // boulders
  look.sceneryC = {0.55f, 0.62f, 0.58f, 1};      // mushroom gills
  // The postcard paints its crystals in this colour and uses no other scenery colour for this
  // style.
  look.sceneryGlowA = {0.40f, 1.0f, 0.90f, 1};   // crystals, caps
  look.sceneryGlowB = {0.70f, 0.50f, 1.0f, 1};   // violet crystals, spots
  look.finishPost = {0.10f, 0.24f, 0.26f, 1};
  look.finishCheckA = {0.04f, 0.12f, 0.14f, 1};
  look.finishCheckB = {0.45f, 1.0f, 0.85f, 1};
  look.sunColor = {0.58f, 0.86f, 0.92f, 1};
  look.sunIntensity = 0.75f;
  return look;
}

}  // namespace

// The prefix must match exactly, slash included: "Neon/" gets the neon look, but "Neon" falls
// through to day.
LocationLook LocationLook::For(const Location& location) {
  LocationLook look = location.PrefabNamePrefix == "Neon/"   ? Neon()
                      : location.PrefabNamePrefix == "Glow/" ? Glow()
                                                             : Day();
  // Set after the palette is chosen, because the three builders leave fog unset.
  look.fog = location.FogColor;
  return look;
}
