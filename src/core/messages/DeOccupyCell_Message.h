/*
 * Payload record that names a cell by its integer grid coordinates; unlike OccupyCell_Message it
 * carries no character id.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"
#include "engine/math/Vector2Int.h"

class DeOccupyCell_Message : public Message {
 public:
  DeOccupyCell_Message() = default;
  explicit DeOccupyCell_Message(engine::Vector2Int cellId);

  nlohmann::json ToJson() const override;

  engine::Vector2Int CellId;
};
