#pragma once

#include <string>

#include "core/IDisposable.h"

// Root of every event interface. Interfaces derive from it virtually, so a listener has one
// IEventBase however many interfaces it implements: that pointer is its identity on the bus.
class IEventBase : public IDisposable {
 public:
  // The text form used in the bus's error lines: the run-time class name and the address.
  virtual std::string ToString() const;
};
