/*
 * Pairs AD.HideBanner with HideBanner; showing is bound in IEventShowBanner, so handling both
 * takes both interfaces.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventHideBanner : public virtual IEventBase {
 public:
  virtual void HideBanner(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventHideBanner, HideBanner, EventType::AD::HideBanner),
  };
};
