#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// Shares its method names with IEventInput: in a class implementing both, one override would
// answer both groups.
class IEventInputLevelPreview : public virtual IEventBase {
 public:
  virtual void Left(const Payload& data) = 0;
  virtual void Right(const Payload& data) = 0;
  virtual void Forward(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventInputLevelPreview, Left, EventType::InputPreview::Left),
      GEMP_BIND(IEventInputLevelPreview, Right, EventType::InputPreview::Right),
      GEMP_BIND(IEventInputLevelPreview, Forward, EventType::InputPreview::Forward),
  };
};
