/*
 * Listener interface that pairs the pure virtual handler I_UpdateResource with
 * EventType::Resource::UpdateResource in a compile-time table.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IUpdateResource : public virtual IEventBase {
 public:
  virtual void I_UpdateResource(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IUpdateResource, I_UpdateResource, EventType::Resource::UpdateResource),
  };
};
