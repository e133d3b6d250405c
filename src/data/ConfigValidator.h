#pragma once

#include <string>
#include <string_view>

struct BaseDataObject;
struct LevelData;

// Checks what play relies on beyond the document's shape (ids equal to positions, one record per
// level kind, upgrade and ladder, chances that add up, the fixed layouts' rules, ...), so that a
// bad document stops the game at load rather than failing in play. Run it after
// BaseDataObject::Parse.
class ConfigValidator {
 public:
  // Throws ConfigError naming the first field that breaks a rule.
  static void Check(const BaseDataObject& data, std::string_view sourceName);

 private:
  ConfigValidator(const BaseDataObject& data, std::string_view source) : data_(data), source_(source) {}

  void Require(bool condition, std::string_view path, std::string_view reason) const;

  void CheckWindow() const;
  void CheckBotSpawning() const;
  void CheckTexts() const;
  void CheckLevelKinds() const;
  void CheckLevelData(const LevelData& level, const std::string& path) const;
  void CheckTableWeights(const LevelData& level, const std::string& path) const;
  void CheckBots(const LevelData& level, const std::string& path) const;
  void CheckDice() const;
  void CheckLocations() const;
  void CheckAchievements() const;
  void CheckSkins() const;
  void CheckUpgrades() const;

  const BaseDataObject& data_;
  std::string_view source_;
};
