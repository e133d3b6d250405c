/*
 * Pairs three directional Input values with handlers; the same method names in
 * IEventInputLevelPreview answer the InputPreview group, and Input.Swipe is bound in IEventUI.
 */
#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

class IEventInput : public virtual IEventBase {
 public:
  virtual void Left(const Payload& data) = 0;
  virtual void Right(const Payload& data) = 0;
  virtual void Forward(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventInput, Left, EventType::Input::Left),
      GEMP_BIND(IEventInput, Right, EventType::Input::Right),
      GEMP_BIND(IEventInput, Forward, EventType::Input::Forward),
  };
};
