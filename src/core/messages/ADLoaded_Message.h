/*
 * Payload record that carries one advertisement kind, Rewarded unless the constructor is given
 * another.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/messages/ADType.h"
#include "core/messages/Message.h"

class ADLoaded_Message : public Message {
 public:
  ADLoaded_Message() = default;
  /* The leading :: is needed because the field ADType hides the enumeration's name inside the
     class. */
  explicit ADLoaded_Message(::ADType type);

  nlohmann::json ToJson() const override;

  ::ADType ADType = ::ADType::Rewarded;
};
