#pragma once

// What each fuzzer checks for one input. Shared with the unit tests, which replay the corpus and
// every crash reproducer through the same functions. A broken property aborts.

#include <cstdlib>
#include <string>
#include <string_view>

#include "data/AES.h"
#include "data/AnalyticsDataObject.h"
#include "data/Base64.h"
#include "data/BaseDataObject.h"
#include "data/ConfigError.h"
#include "data/ConfigValidator.h"
#include "data/GameSettingsDataObject.h"
#include "data/LevelData.h"
#include "data/PlayerPrefsDataObject.h"
#include "data/SaveDataError.h"
#include "data/SaveKeys.h"

inline void Require(bool property) {
  if (!property) std::abort();
}

// Whatever Decode accepts is canonical, so it encodes back to itself; Decrypt gives a text or a
// SaveDataError, never anything else; Encrypt and Decrypt are inverse up to trailing NULs.
inline void FuzzBase64Cipher(std::string_view input) {
  if (const auto bytes = Base64::Decode(input)) Require(Base64::Encode(*bytes) == input);
  try {
    AES::Decrypt(input, SaveKeys::PlayerPrefsPassword());
  } catch (const SaveDataError&) {
  }
  std::string expected(input);
  expected.erase(expected.find_last_not_of('\0') + 1);
  try {
    Require(AES::Decrypt(AES::Encrypt(input, SaveKeys::AnalyticsPassword()), SaveKeys::AnalyticsPassword()) == expected);
  } catch (const SaveDataError&) {
    // Not UTF-8: refused on the way back, as a damaged file would be.
  }
}

// A record read once is written so that reading it again gives the same record.
inline void FuzzPlayerPrefs(std::string_view json, const BaseDataObject& config) {
  try {
    const PlayerPrefsDataObject record = PlayerPrefsDataObject::Parse(json, config);
    const std::string written = record.ToJson();
    Require(PlayerPrefsDataObject::Parse(written, config).ToJson() == written);
    record.CurrentLevelDataValue(config);
  } catch (const ConfigError&) {
  }
}

inline void FuzzGameSettings(std::string_view json) {
  try {
    const std::string written = GameSettingsDataObject::Parse(json).ToJson();
    Require(GameSettingsDataObject::Parse(written).ToJson() == written);
  } catch (const ConfigError&) {
  }
}

inline void FuzzAnalyticsData(std::string_view json) {
  try {
    const std::string written = AnalyticsDataObject::Parse(json).ToJson();
    Require(AnalyticsDataObject::Parse(written).ToJson() == written);
  } catch (const ConfigError&) {
  }
}

// A configuration document is usable or refused with a ConfigError, nothing else.
inline void FuzzConfig(std::string_view json) {
  try {
    ConfigValidator::Check(BaseDataObject::Parse(json, "fuzz.json"), "fuzz.json");
  } catch (const ConfigError&) {
  }
}
