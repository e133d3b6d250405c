/*
 * Listener interface that pairs the pure virtual handler I_ShowLevelPreview with
 * EventType::Level::ShowLevelPreview through its compile-time kBindings table.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IShowLevelPreview : public virtual IEventBase {
 public:
  virtual void I_ShowLevelPreview(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IShowLevelPreview, I_ShowLevelPreview, EventType::Level::ShowLevelPreview),
  };
};
