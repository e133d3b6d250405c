#pragma once

#include <string>
#include <string_view>

// The analytics identity, kept enciphered in "ad.dat".
struct AnalyticsDataObject {
  std::string CustomUserId;  // the device identifier when the record was made
  bool TutorialStarted = false;
  bool Registrated = false;  // never set by the game

  static AnalyticsDataObject Fresh(std::string_view deviceIdentifier);
  // A missing key keeps its fresh value. Throws ConfigError, naming `source`, for text that is no
  // JSON object of this shape.
  static AnalyticsDataObject Parse(std::string_view json, std::string_view source = "ad.dat");
  // Indented JSON, the plaintext of "ad.dat".
  std::string ToJson() const;
};
