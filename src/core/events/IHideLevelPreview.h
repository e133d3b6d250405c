/*
 * Pairs Level.HideLevelPreview with its handler; showing a preview is bound elsewhere, so this
 * interface covers hiding only.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IHideLevelPreview : public virtual IEventBase {
 public:
  virtual void I_HideLevelPreview(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IHideLevelPreview, I_HideLevelPreview, EventType::Level::HideLevelPreview),
  };
};
