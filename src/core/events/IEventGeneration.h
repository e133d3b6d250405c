#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// Binds nothing; listeners may still declare it.
class IEventGeneration : public virtual IEventBase {
 public:
  static constexpr std::array<EventBinding, 0> kBindings{};
};
