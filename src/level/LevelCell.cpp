/*
 * Works out a new cell's world coordinate from its id at height 0, and writes id and kind as JSON.
 */
#include "level/LevelCell.h"

#include <nlohmann/json.hpp>

#include "level/LevelGenerator.h"

LevelCell::LevelCell(engine::Vector2Int id) : LevelCell(id, ::TableType::Empty) {}

LevelCell::LevelCell(engine::Vector2Int id, ::TableType kind)
    : LevelCell(id, kind, LevelGenerator::ConvertIndexToVector3(id, 0)) {}

nlohmann::json LevelCell::ToJson() const {
  return {{"Id", nlohmann::json::array({Id.x, Id.y})}, {"TableType", static_cast<std::int32_t>(TableType)}};
}
