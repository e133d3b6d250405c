#pragma once

#include "engine/math/Color.h"

struct Location;

// The side scenery a location stands among.
enum class SceneryStyle { Islands, Pylons, Crystals };

// Every colour one location's models are painted with. Meshes carry these as vertex colours over
// white materials, so three locations share one set of shapes and still look nothing alike.
struct LocationLook {
  // Tables. Trim is the edge band; in the night locations it glows (drawn unlit).
  engine::Color tableTop, tableSide, tableLeg, trim;
  bool trimGlows = false;
  engine::Color beltTop, beltRail, beltArrow;
  engine::Color crackedTop, crackGap;
  engine::Color trapPlate, trapSpike, hazardA, hazardB;

  // Items and the pick-up burst.
  engine::Color helmet, helmetStripe, spring, springPlate, wing, wingGold, star, coin, gem, burst;

  // Surroundings. water carries the surface's opacity in its alpha.
  engine::Color water, lakeBed, fog;
  SceneryStyle scenery = SceneryStyle::Islands;
  // What each scenery colour paints depends on the style (see the looks); the glow colours are
  // drawn unlit.
  engine::Color sceneryBase, sceneryA, sceneryB, sceneryC, sceneryGlowA, sceneryGlowB;
  engine::Color finishPost, finishCheckA, finishCheckB;
  engine::Color sunColor;
  float sunIntensity = 1;

  // Chosen by the location's model prefix; an unknown prefix gets the day look. The fog is
  // always the location's own FogColor.
  static LocationLook For(const Location& location);
  // The colour with its red, green and blue scaled (a shadowed side, a lighter plank).
  static engine::Color Shade(engine::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
  }
};
