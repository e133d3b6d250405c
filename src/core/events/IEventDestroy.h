/*
 * Pairs Destroy.Global with GlobalDestroy, the single method a listener must override to receive
 * that value.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventDestroy : public virtual IEventBase {
 public:
  virtual void GlobalDestroy(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventDestroy, GlobalDestroy, EventType::Destroy::Global),
  };
};
