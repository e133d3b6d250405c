#pragma once

#include "data/Location.h"

struct BaseDataObject;
struct PlayerPrefsDataObject;

// Which location the win screen's bar counts towards, and how far along the player is.
struct WinScreenNextLocation {
  Location target;
  int current = 0;
  int total = 0;

  // The nearest location opened from the current one that still lies ahead (or the furthest one
  // when all lie behind); the current location itself when none is opened from it.
  static WinScreenNextLocation For(const BaseDataObject& config, const PlayerPrefsDataObject& player);
};
