/*
 * Stores a location id with its update flag and writes both to JSON under the field names; the id
 * is not checked here.
 */
#include "core/messages/IEventSelectNewLocation_Message.h"

#include <nlohmann/json.hpp>

IEventSelectNewLocation_Message::IEventSelectNewLocation_Message(int locationId, bool updateNow)
    : LocationId(locationId), UpdateNow(updateNow) {}

nlohmann::json IEventSelectNewLocation_Message::ToJson() const {
  return {{"LocationId", LocationId}, {"UpdateNow", UpdateNow}};
}
