/*
 * Stores a cell and a character id. The cell becomes an [x, y] array in JSON, and the id keeps the
 * key "CaharacterId".
 */
#include "core/messages/OccupyCell_Message.h"

#include <nlohmann/json.hpp>

OccupyCell_Message::OccupyCell_Message(engine::Vector2Int cellId, int caharacterId)
    : CellId(cellId), CaharacterId(caharacterId) {}

nlohmann::json OccupyCell_Message::ToJson() const {
  return {{"CellId", nlohmann::json::array({CellId.x, CellId.y})}, {"CaharacterId", CaharacterId}};
}
