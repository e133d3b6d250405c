#include "core/GEMP.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/LogSystem.h"
#include "core/events/EventInterfaces.h"

namespace {

// What a registered listener subscribed, so removal takes exactly that away.
struct Subscription {
  EventValue event;
  EventHandler handler;
};

struct Registry {
  // Indexed by EventValue::Index(); an empty slot is an event nobody ever subscribed to.
  std::array<std::optional<GEMPEvent>, kEventValueCount> eventList;
  std::unordered_map<const IEventBase*, std::vector<Subscription>> instanceMethods;
  GEMP::EmitObserver observer;
};

// Never destroyed: listeners that leave the bus during static destruction still find it.
Registry& TheRegistry() {
  static Registry* const registry = new Registry();
  return *registry;
}

GEMPEvent& EventFor(Registry& registry, EventValue type) {
  std::optional<GEMPEvent>& slot = registry.eventList[type.Index()];
  if (!slot) slot.emplace();
  return *slot;
}

bool Holds(const std::vector<Subscription>& subscriptions, EventValue event) {
  return std::any_of(subscriptions.begin(), subscriptions.end(),
                     [event](const Subscription& subscription) { return subscription.event == event; });
}

void Subscribe(Registry& registry, IEventBase* listener, void* self, const EventBinding& binding,
               std::vector<Subscription>& subscriptions) {
  const EventValue key = binding.attribute.eventType;
  if (!key.IsDefined()) return;
  const EventHandler handler{listener, self, binding.thunk};
  EventFor(registry, key).AddListener(handler);
  if (Holds(subscriptions, key)) {
    // Stays subscribed but unrecorded, so removal will not take it away.
    LogSystem::Log(fmt::format("Error: Don't use one ENUM in several Interface Methods!!! Enum: {0}", key.Name()),
                   LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
    return;
  }
  subscriptions.push_back({key, handler});
}

}  // namespace

void GEMP::AddAllInterfaceListeners(IEventBase* listener) { AddInterfaceListeners(listener, EventInterfaces()); }

void GEMP::AddInterfaceListeners(IEventBase* listener, std::span<const EventInterface> interfaces) {
  Registry& registry = TheRegistry();
  if (!listener || registry.instanceMethods.contains(listener)) return;
  std::vector<Subscription> subscriptions;
  for (const EventInterface& eventInterface : interfaces) {
    void* self = eventInterface.find(listener);
    if (!self) continue;
    for (const EventBinding& binding : eventInterface.methods) {
      Subscribe(registry, listener, self, binding, subscriptions);
    }
  }
  registry.instanceMethods.emplace(listener, std::move(subscriptions));
}

void GEMP::RemoveAllInterfaceListeners(IEventBase* listener) {
  Registry& registry = TheRegistry();
  const auto found = registry.instanceMethods.find(listener);
  if (found == registry.instanceMethods.end()) {
    const std::string text = listener ? listener->ToString() : std::string("null");
    LogSystem::Log("You call remove all interface listners double" + text, LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  for (const Subscription& subscription : found->second) {
    if (std::optional<GEMPEvent>& event = registry.eventList[subscription.event.Index()]) {
      event->RemoveListener(subscription.handler);
    }
  }
  registry.instanceMethods.erase(found);
}

void GEMP::Emit(EventValue type, const Payload& data) {
  Registry& registry = TheRegistry();
  if (registry.observer) registry.observer(type, data);
  if (!type.IsDefined()) return;
  const std::optional<GEMPEvent>& event = registry.eventList[type.Index()];
  if (!event) return;
  if (LogSystem::IsWritten(LogSystem::LogImportance::events)) LogSystem::Log(type);
  event->Invoke(data);
}

void GEMP::ClearAllEvents() {
  Registry& registry = TheRegistry();
  for (std::optional<GEMPEvent>& event : registry.eventList) event.reset();
  registry.instanceMethods.clear();
}

void GEMP::SetEmitObserver(EmitObserver observer) { TheRegistry().observer = std::move(observer); }
