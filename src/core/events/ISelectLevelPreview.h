/*
 * Listener interface for one event: kBindings ties I_SelectLevelPreview to
 * EventType::Level::SelectLevelPreview, so handler and event type are declared together.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class ISelectLevelPreview : public virtual IEventBase {
 public:
  virtual void I_SelectLevelPreview(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(ISelectLevelPreview, I_SelectLevelPreview, EventType::Level::SelectLevelPreview),
  };
};
