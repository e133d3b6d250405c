#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2Int.h"

struct BaseDataObject;
struct LevelRow;
struct TutorialCheckPoint;
struct TutorialStageData;

// The rules for the hand-made layouts (tutorial stages and the menu's preview level): rows as wide
// as the generated lines, start cells on safe tables, check points in reach and explainable, bots
// walking on tables. Expects the level kinds to have passed ConfigValidator.
class FixedLayoutValidator {
 public:
  // Throws ConfigError naming the first field that breaks a rule.
  static void Check(const BaseDataObject& data, std::string_view sourceName);

 private:
  FixedLayoutValidator(const BaseDataObject& data, std::string_view source) : data_(data), source_(source) {}

  void Require(bool condition, std::string_view path, std::string_view reason) const;

  void CheckTutorialStage(const TutorialStageData& stage, const std::string& path) const;
  void CheckCheckPoints(const TutorialStageData& stage, const std::string& path) const;
  void CheckCheckPointText(const TutorialCheckPoint& checkPoint, const std::string& path) const;
  void CheckTutorialBots(const TutorialStageData& stage, const std::string& path) const;
  void CheckRecordsForRows(const std::vector<LevelRow>& rows, const std::string& path) const;
  void CheckPreview() const;
  void CheckRows(const std::vector<LevelRow>& rows, const std::string& path) const;
  void RequireSafeTable(const std::vector<LevelRow>& rows, engine::Vector2Int cell, const std::string& path) const;

  // The stored row entry at `cell` (table kind plus 1), or nullopt outside the rows.
  static std::optional<int> RowEntry(const std::vector<LevelRow>& rows, engine::Vector2Int cell);

  const BaseDataObject& data_;
  std::string_view source_;
};
