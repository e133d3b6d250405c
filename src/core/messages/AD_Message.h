#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/GEMPMessage.h"
#include "core/messages/ADType.h"
#include "core/messages/Message.h"

// A request to show an advertisement, and the events to emit when it ends.
class AD_Message : public Message {
 public:
  AD_Message(GEMPMessage gEMPMess, ::ADType type);

  nlohmann::json ToJson() const override;

  ::ADType ADType;
  GEMPMessage GEMPMess;
};
