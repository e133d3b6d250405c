/*
 * Stores a cell's coordinates and writes them as a two-element array, x before y.
 */
#include "core/messages/DeOccupyCell_Message.h"

#include <nlohmann/json.hpp>

DeOccupyCell_Message::DeOccupyCell_Message(engine::Vector2Int cellId) : CellId(cellId) {}

nlohmann::json DeOccupyCell_Message::ToJson() const {
  return {{"CellId", nlohmann::json::array({CellId.x, CellId.y})}};
}
