#pragma once

#include <string>
#include <string_view>

// The sound and vibration switches, kept as plain JSON in "gs.dat".
struct GameSettingsDataObject {
  bool EnableMusic = true;
  bool EnableSounds = true;
  // Files written before the switch existed lack the key and keep vibrating.
  bool EnableVibration = true;

  // A missing key keeps its fresh value (on). Throws ConfigError, naming `source`, for text that
  // is no JSON object of this shape.
  static GameSettingsDataObject Parse(std::string_view json, std::string_view source = "gs.dat");
  // Compact JSON, the whole of "gs.dat".
  std::string ToJson() const;
};
