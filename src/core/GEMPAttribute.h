#pragma once

#include "core/EventValue.h"

// The event value an interface method is bound to, once and for all.
struct GEMPAttribute {
  constexpr explicit GEMPAttribute(EventValue type) : eventType(type) {}
  EventValue eventType;
};
