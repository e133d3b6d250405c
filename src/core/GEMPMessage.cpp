/*
 * Turns the outcome of a request into at most one bus emission: both emitters test and set the
 * same _isSend flag, so once either has emitted, later calls do nothing.
 */
#include "core/GEMPMessage.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/GEMP.h"

GEMPMessage::GEMPMessage(EventValue eventComplete, std::optional<EventValue> eventFail, Payload messageComplete,
                         Payload messageFail)
    : _eventComplete(eventComplete),
      _eventFail(eventFail),
      _messageComplete(std::move(messageComplete)),
      _messageFail(std::move(messageFail)) {}

// Emits copies: a handler may replace the record that holds this message (a new request).
void GEMPMessage::EmitCompleteEvent() {
  if (_isSend) return;
  // Set before emitting, so a handler that calls back into this message finds it already sent.
  _isSend = true;
  const EventValue event = _eventComplete;
  const Payload message = _messageComplete;
  GEMP::Emit(event, message);
}

void GEMPMessage::EmitFailEvent() {
  // A missing fail event returns before the flag is set, so a later EmitCompleteEvent can still go
  // out.
  if (_isSend || !_eventFail) return;
  _isSend = true;
  const EventValue event = *_eventFail;
  const Payload message = _messageFail;
  GEMP::Emit(event, message);
}

nlohmann::json GEMPMessage::ToJson() const {
  return {{"_eventComplete", _eventComplete.FullName()},
          {"_eventFail", _eventFail ? nlohmann::json(_eventFail->FullName()) : nlohmann::json()},
          {"_messageComplete", _messageComplete.ToJson()},
          {"_messageFail", _messageFail.ToJson()},
          {"_isSend", _isSend}};
}
