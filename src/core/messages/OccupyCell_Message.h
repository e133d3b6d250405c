/*
 * Payload record that links a grid cell to the character occupying it.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"
#include "engine/math/Vector2Int.h"

class OccupyCell_Message : public Message {
 public:
  OccupyCell_Message() = default;
  OccupyCell_Message(engine::Vector2Int cellId, int caharacterId);

  nlohmann::json ToJson() const override;

  engine::Vector2Int CellId;
  /* The spelling is also the JSON key, so both must change together. */
  int CaharacterId = 0;
};
