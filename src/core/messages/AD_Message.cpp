/*
 * Takes over the nested GEMPMessage by move and serializes it through its own ToJson, so it
 * appears as a nested value.
 */
#include "core/messages/AD_Message.h"

#include <nlohmann/json.hpp>
#include <utility>

AD_Message::AD_Message(GEMPMessage gEMPMess, ::ADType type) : ADType(type), GEMPMess(std::move(gEMPMess)) {}

nlohmann::json AD_Message::ToJson() const {
  return {{"ADType", static_cast<int>(ADType)}, {"GEMPMess", GEMPMess.ToJson()}};
}
