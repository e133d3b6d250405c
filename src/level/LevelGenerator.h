#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameSession.h"
#include "data/BaseDataObject.h"
#include "data/LevelData.h"
#include "data/LevelRow.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "level/LevelCell.h"

// Builds the lines of the level store: procedurally for play, one line from the line before it,
// and from the configuration's fixed rows for the tutorial and the preview. Static, with a little
// process-wide state between calls (the slider run in progress, the cell spacing).
//
// Callers pass the configuration: in the game DataManager::BaseData() and the current level's
// DataManager::PlayerData().CurrentLevelDataValue(DataManager::BaseData()). Bad input throws
// std::invalid_argument or std::out_of_range before the store is touched.
class LevelGenerator {
 public:
  LevelGenerator() = delete;

  // Rebuilds `level` with config.ElementsInDictionary lines of levelData.ElementsInLine cells.
  static void GenerateLevel(LevelMap& level, int finishLine, const BaseDataObject& config,
                            const LevelData& levelData);
  // Slides the store by one line: the array of line minIndex becomes line maxIndex + 1, which is
  // then generated from line maxIndex. The level keeps the width it was built with.
  static void GenerateLine(LevelMap& level, int minIndex, int maxIndex, const BaseDataObject& config,
                           const LevelData& levelData);
  static void GeneratePreviewLevel(LevelMap& level, const BaseDataObject& config);
  static void GenerateTutorialLevel(LevelMap& level, int stage, const BaseDataObject& config);

  // The generating operations set it from their configuration; cells made before that lie at the
  // origin. Both values must be positive.
  static void SetSpacing(float tableOffset, int distanceBetweenTable);
  static engine::Vector3 ConvertIndexToVector3(int line, int index, int height);
  static engine::Vector3 ConvertIndexToVector3(engine::Vector2Int id, int height);
  // The same with the spacing given, for the generator's loops over cells.
  static engine::Vector3 ConvertIndexToVector3(engine::Vector2Int id, int height, float tableOffset,
                                               int distanceBetweenTable) {
    // The line product is taken in integers, as the lines' positions are whole numbers.
    const long long z = static_cast<long long>(id.x) * distanceBetweenTable;
    return {tableOffset * static_cast<float>(id.y), static_cast<float>(height), static_cast<float>(z)};
  }
  // Each quotient is truncated toward zero, so a table owns the stretch up to the next one.
  static engine::Vector2Int ConvertVector3ToIndex(engine::Vector3 position);

  // Moves the value under `key` to `newKey`, replacing what was there; nothing when `key` is absent.
  template <class Map>
  static void UpdateKey(Map& map, const typename Map::key_type& key, const typename Map::key_type& newKey) {
    auto node = map.extract(key);
    if (node.empty()) return;
    map.erase(newKey);
    node.key() = newKey;
    map.insert(std::move(node));
  }

  // The running game's spacing and the slider run in progress.
  struct State {
    int _finishLine = 0;
    int _maxSliderCellCount = 0;  // slider cells still to come in the run in progress
    int _linesWithoutSlider = 0;  // a new run may start when it is 0 or less
    int _sliderRunIndex = -1;     // index in line of the run in progress
    float _tableOffset = 0;
    int _distanceBetweenTable = 0;
    // Cells that were still held elsewhere when their place was made over; once let go they
    // serve again.
    std::vector<std::shared_ptr<LevelCell>> heldBackCells;
  };
  static State& state() { return GameSession::Get<State>(); }

 private:
  struct Line;

  static void RequireUsable(const LevelData& levelData);
  static void RequireSlidable(const LevelMap& level, int minIndex, int maxIndex);
  static LevelLine EmptyLine(int line, int width);
  static void Generate(Line& line);
  static void GrowFrom(Line& line, int a);
  static void FillFirstTarget(Line& line, int f);
  static ::TableType ChooseFirstTargetKind(const Line& line, int f, const CustomZone*& zone);
  static void StartSliderRun(Line& line, LevelCell& cell, int f, const CustomZone& zone);
  static void ContinueSliderRun(Line& line, int a);
  static void FillSecondTarget(Line& line, int g);
  static ::TableType ChooseSecondTargetKind(const Line& line);
  static void BuildFromRows(LevelMap& level, const std::vector<LevelRow>& rows, std::string_view source);

  static int& _finishLine() { return state()._finishLine; }
  static int& _maxSliderCellCount() { return state()._maxSliderCellCount; }
  static int& _linesWithoutSlider() { return state()._linesWithoutSlider; }
  static int& _sliderRunIndex() { return state()._sliderRunIndex; }
  static float& _tableOffset() { return state()._tableOffset; }
  static int& _distanceBetweenTable() { return state()._distanceBetweenTable; }
};
