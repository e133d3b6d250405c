#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/ResourceAmount.h"
#include "core/messages/Message.h"

// Resource is the save record's PlayerPrefsDataObject::ResourceType (a kind and a count).
class EventFreeResourceAD_Message : public Message {
 public:
  EventFreeResourceAD_Message() = default;
  explicit EventFreeResourceAD_Message(ResourceAmount resource);

  nlohmann::json ToJson() const override;

  ResourceAmount Resource;
};
