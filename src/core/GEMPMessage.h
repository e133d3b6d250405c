#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "core/EventValue.h"
#include "core/Payload.h"

// The two possible outcomes of an asynchronous request (typically an advertisement). Copied by
// value; whichever of the two is emitted first on a copy is the only one that copy ever emits.
class GEMPMessage {
 public:
  GEMPMessage(EventValue eventComplete, std::optional<EventValue> eventFail, Payload messageComplete = {},
              Payload messageFail = {});

  void EmitCompleteEvent();
  // With no fail event this does nothing and leaves the message unsent.
  void EmitFailEvent();

  // {"_eventComplete":"Group.Value","_eventFail":"Group.Value" or null,"_messageComplete":...,
  //  "_messageFail":...,"_isSend":bool}
  nlohmann::json ToJson() const;

  EventValue _eventComplete;
  std::optional<EventValue> _eventFail;
  Payload _messageComplete;
  Payload _messageFail;
  bool _isSend = false;
};
