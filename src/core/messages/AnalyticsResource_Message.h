/*
 * Payload record for one resource movement: its direction, the category and item concerned, and
 * the amount. A default-made record has an Undefined flow and a zero amount.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "core/messages/Message.h"

class AnalyticsResource_Message : public Message {
 public:
  // The analytics service's resource flow.
  enum class FlowType : std::int32_t { Undefined = 0, Source = 1, Sink = 2 };
  enum class ItemType : std::int32_t { Customize = 0, Upgrade = 1, Reward = 2, MainScreen = 3 };
  // The numbers go into the JSON as they are, so renumbering an entry changes the output for
  // existing items.
  enum class ItemId : std::int32_t {
    RandomSkin = 0,
    BuffDuration = 1,
    LevelUpRate = 2,
    OfflineIncome = 3,
    Walkthrough = 4,
    AD = 5,
  };

  AnalyticsResource_Message() = default;
  AnalyticsResource_Message(FlowType flowType, ItemType itemType, ItemId itemId, int amount);

  nlohmann::json ToJson() const override;

  FlowType FlowTypeValue = FlowType::Undefined;
  ItemType ItemTypeValue = ItemType::Customize;
  ItemId ItemIdValue = ItemId::RandomSkin;
  int Amount = 0;
};
