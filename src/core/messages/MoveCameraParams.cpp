/*
 * Stores a camera target and a force flag. In JSON the position becomes an array in x, y, z order,
 * each component passed through JsonFloat.
 */
#include "core/messages/MoveCameraParams.h"

#include <nlohmann/json.hpp>

#include "core/JsonFloat.h"

MoveCameraParams::MoveCameraParams(engine::Vector3 endPosition, bool force)
    : EndPosition(endPosition), ForceMove(force) {}

nlohmann::json MoveCameraParams::ToJson() const {
  return {{"EndPosition",
           nlohmann::json::array({JsonFloat(EndPosition.x), JsonFloat(EndPosition.y), JsonFloat(EndPosition.z)})},
          {"ForceMove", ForceMove}};
}
