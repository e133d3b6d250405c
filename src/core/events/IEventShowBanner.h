/*
 * Pairs AD.ShowBanner with ShowBanner, the counterpart of IEventHideBanner, which a listener must
 * implement separately to handle hiding.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventShowBanner : public virtual IEventBase {
 public:
  virtual void ShowBanner(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventShowBanner, ShowBanner, EventType::AD::ShowBanner),
  };
};
