#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/TextFile.h"

namespace engine {

// The key-value preference store: int, float and string values under string keys.
//
// Kept as "prefs.json" in the data folder and written through on every change, so nothing is lost
// on a crash. A value read as the wrong kind gives the caller's default. A file that cannot be read
// or parsed is moved aside to "prefs.json.bad" (".bad.2", ... when taken) with a warning and the store
// starts empty. A failed
// write logs a warning and keeps the value in memory; the next change tries again.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "prefs.json";
  static constexpr std::string_view kQuarantineSuffix = TextFile::kSetAsideSuffix;

  // Loads <dataFolder>/prefs.json; the folder must exist.
  explicit Preferences(const std::filesystem::path& dataFolder);
  // A store that never touches the disk.
  static Preferences InMemory();

  Preferences(Preferences&&) = default;
  Preferences& operator=(Preferences&&) = default;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  // Non-finite values have no JSON form; they are refused with a warning and the old value stays.
  void SetFloat(std::string_view key, float value);
  // Invalid UTF-8 is stored with U+FFFD in place of the bad bytes.
  void SetString(std::string_view key, std::string_view value);

  // Writes the file now (changes already do); false after logging a warning when it fails.
  // Always true in memory.
  bool Save();

  // Empty in memory.
  const std::filesystem::path& file() const { return file_; }

 private:
  Preferences() = default;

  void Load();
  void Quarantine(const std::string& reason);
  const nlohmann::json* Find(std::string_view key) const;
  void Store(std::string_view key, nlohmann::json value);

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
