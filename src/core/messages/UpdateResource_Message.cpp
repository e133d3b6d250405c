/*
 * Stores a resource change and writes its four fields to JSON, the resource type as an integer.
 */
#include "core/messages/UpdateResource_Message.h"

#include <nlohmann/json.hpp>

// The two flags are adjacent bools, so swapped arguments compile unnoticed.
UpdateResource_Message::UpdateResource_Message(ResourceType type, int count, bool transaction, bool isAdd)
    : Type(type), Count(count), Transaction(transaction), IsAdd(isAdd) {}

nlohmann::json UpdateResource_Message::ToJson() const {
  return {{"Type", static_cast<int>(Type)}, {"Count", Count}, {"Transaction", Transaction}, {"IsAdd", IsAdd}};
}
