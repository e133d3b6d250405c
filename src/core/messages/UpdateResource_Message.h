/*
 * A payload record of a resource kind, a count and two flags; the default holds MONEY, 0 and both
 * flags false.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/ResourceType.h"
#include "core/messages/Message.h"

// Type is the currency store's ResourceManager::ResourceType.
class UpdateResource_Message : public Message {
 public:
  UpdateResource_Message() = default;
  UpdateResource_Message(ResourceType type, int count, bool transaction, bool isAdd);

  nlohmann::json ToJson() const override;

  ResourceType Type = ResourceType::MONEY;
  int Count = 0;
  bool Transaction = false;
  bool IsAdd = false;
};
