/*
 * Ties one listener to the bus for as long as listener_ is set; that pointer is also the guard
 * that turns a second Subscribe or a second Cancel into a no-op.
 */
#include "core/BusSubscription.h"

#include "core/GEMP.h"
#include "core/events/EventInterfaces.h"

void BusSubscription::Subscribe(IEventBase* listener) { Subscribe(listener, EventInterfaces()); }

void BusSubscription::Subscribe(IEventBase* listener, std::span<const EventInterface> interfaces) {
  if (listener_ || !listener) return;
  GEMP::AddInterfaceListeners(listener, interfaces);
  listener_ = listener;
}

// A bus cleared since (between tests) has forgotten the listener already.
void BusSubscription::Cancel() {
  if (!listener_) return;
  if (GEMP::IsListening(listener_)) GEMP::RemoveAllInterfaceListeners(listener_);
  listener_ = nullptr;
}
