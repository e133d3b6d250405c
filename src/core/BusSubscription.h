#pragma once

#include <span>

#include "core/EventInterface.h"

class IEventBase;

// A listener's place on the bus. Subscribing takes it, Cancel or the destructor gives it back,
// each at most once: a listener that forgets its half of the pair, or is taken off twice, or is
// destroyed while the bus still calls it, cannot happen. A member of the listener it subscribes.
class BusSubscription {
 public:
  BusSubscription() = default;
  BusSubscription(const BusSubscription&) = delete;
  BusSubscription& operator=(const BusSubscription&) = delete;
  ~BusSubscription() { Cancel(); }

  // Every event interface the listener implements, from the game's catalogue; a second call
  // while subscribed keeps the first.
  void Subscribe(IEventBase* listener);
  void Subscribe(IEventBase* listener, std::span<const EventInterface> interfaces);
  void Cancel();
  bool subscribed() const { return listener_ != nullptr; }

 private:
  IEventBase* listener_ = nullptr;
};
