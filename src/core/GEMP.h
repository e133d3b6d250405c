#pragma once

#include <functional>
#include <span>

#include "core/EventInterface.h"
#include "core/EventType.h"
#include "core/EventValue.h"
#include "core/GEMPEvent.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// The bus every manager talks through. A listener registers once with all the event
// interfaces it implements; each interface method is bound to one event value. Emission is
// synchronous, in subscription order, and depth first. Single-threaded: no locks.
class GEMP {
 public:
  using EmitObserver = std::function<void(EventValue, const Payload&)>;

  GEMP() = delete;

  // Subscribes every bound method of every event interface the listener's run-time class
  // implements. A listener that is still registered is left as it is.
  static void AddAllInterfaceListeners(IEventBase* listener);
  // The same against a given interface list instead of the game's catalogue.
  static void AddInterfaceListeners(IEventBase* listener, std::span<const EventInterface> interfaces);
  static void RemoveAllInterfaceListeners(IEventBase* listener);

  static void Emit(EventValue type, const Payload& data = {});

  // Forgets every event and every registered listener; the observer stays.
  static void ClearAllEvents();

  // Sees every emission first, listened to or not (the headless trace). It must not replace
  // itself while it runs. An empty function removes it.
  static void SetEmitObserver(EmitObserver observer);
};
