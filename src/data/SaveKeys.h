#pragma once

#include <string_view>

// The save files' pass phrases, key-derivation salt and IV. They are build settings (see
// src/CMakeLists.txt) and must never be logged or shown.
class SaveKeys {
 public:
  static std::string_view PlayerPrefsPassword();
  static std::string_view AnalyticsPassword();
  static std::string_view SaltKey();
  static std::string_view VIKey();
};
