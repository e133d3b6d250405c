/*
 * Takes over a resource amount and writes it as a nested object, with its kind as an integer
 * beside the count.
 */
#include "core/messages/EventFreeResourceAD_Message.h"

#include <nlohmann/json.hpp>
#include <utility>

EventFreeResourceAD_Message::EventFreeResourceAD_Message(ResourceAmount resource) : Resource(std::move(resource)) {}

nlohmann::json EventFreeResourceAD_Message::ToJson() const {
  return {{"Resource", {{"Type", static_cast<int>(Resource.Type)}, {"Count", Resource.Count}}}};
}
