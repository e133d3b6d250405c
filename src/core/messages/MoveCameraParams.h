/*
 * Payload record that carries the position a camera move should end at and whether the move is
 * forced.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"
#include "engine/math/Vector3.h"

class MoveCameraParams : public Message {
 public:
  MoveCameraParams() = default;
  MoveCameraParams(engine::Vector3 endPosition, bool force);

  nlohmann::json ToJson() const override;

  engine::Vector3 EndPosition;
  bool ForceMove = false;
};
