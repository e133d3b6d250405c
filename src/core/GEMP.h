#pragma once

#include <array>
#include <functional>
#include <span>

#include "core/EventInterface.h"
#include "core/EventType.h"
#include "core/EventValue.h"
#include "core/GEMPEvent.h"
#include "core/IEventBase.h"
#include "core/LogSystem.h"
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
  static bool IsListening(const IEventBase* listener);

  // Inline: the hot path is a table look-up, a few flag tests and the handler calls.
  static void Emit(EventValue type, const Payload& data = {}) {
    if (observer_) (*observer_)(type, data);
    if (!type.IsDefined()) return;
    const GEMPEvent& event = eventList_[type.Index()];
    if (!event.Exists()) return;  // nobody ever subscribed: not even a log line
    if (LogSystem::IsWritten(LogSystem::LogImportance::events)) LogSystem::Log(type);
    event.Invoke(data);
  }

  // Forgets every event and every registered listener; the observer stays.
  static void ClearAllEvents();

  // Sees every emission first, listened to or not (the headless trace). It must not replace
  // itself while it runs. An empty function removes it.
  static void SetEmitObserver(EmitObserver observer);

 private:
  // Constant-initialised and never destroyed, so emission needs no guard and listeners leaving
  // during static destruction still find them.
  static inline constinit EmitObserver* observer_ = nullptr;
  static inline constinit std::array<GEMPEvent, kEventValueCount> eventList_{};  // by EventValue::Index()
};
