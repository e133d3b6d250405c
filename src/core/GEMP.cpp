/*
 * Puts listeners on the bus's per-event handler lists and takes them off again. Registration walks
 * the given interfaces, adds a handler for each bound method to eventList_ and notes it in a side
 * map keyed by listener; removal replays that note instead of walking the interfaces again. An
 * entry in the map is also what counts as being registered.
 */
#include "core/GEMP.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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

using InstanceMethods = std::unordered_map<const IEventBase*, std::vector<Subscription>>;

// Never destroyed: listeners that leave the bus during static destruction still find it.
InstanceMethods& TheInstanceMethods() {
  static InstanceMethods* const instanceMethods = new InstanceMethods();
  return *instanceMethods;
}

bool Holds(const std::vector<Subscription>& subscriptions, EventValue event) {
  return std::any_of(subscriptions.begin(), subscriptions.end(),
                     [event](const Subscription& subscription) { return subscription.event == event; });
}

void Record(std::vector<Subscription>& subscriptions, EventValue key, const EventHandler& handler) {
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
  InstanceMethods& instanceMethods = TheInstanceMethods();
  if (!listener || instanceMethods.contains(listener)) return;
  std::vector<Subscription> subscriptions;
  for (const EventInterface& eventInterface : interfaces) {
    // The address of this interface's subobject, which can differ from listener; the thunk takes
    // it as a bare void*, so passing listener instead would break the call.
    void* self = eventInterface.find(listener);
    if (!self) continue;
    for (const EventBinding& binding : eventInterface.methods) {
      const EventValue key = binding.attribute.eventType;
      // Index() adds the value to its group's offset unchecked: in a group of 3, value 3 would
      // land outside that group's slots.
      if (!key.IsDefined()) continue;
      const EventHandler handler{listener, self, binding.resolve(self)};
      eventList_[key.Index()].AddListener(handler);
      Record(subscriptions, key, handler);
    }
  }
  // Stored even when nothing was bound, so such a listener still counts as registered.
  instanceMethods.emplace(listener, std::move(subscriptions));
}

void GEMP::RemoveAllInterfaceListeners(IEventBase* listener) {
  InstanceMethods& instanceMethods = TheInstanceMethods();
  const auto found = instanceMethods.find(listener);
  if (found == instanceMethods.end()) {
    const std::string text = listener ? listener->ToString() : std::string("null");
    LogSystem::Log("You call remove all interface listners double" + text, LogSystem::LogImportance::veryImportant,
                   LogSystem::NotificationType::Error);
    return;
  }
  // RemoveListener matches by equality, hence the stored copy of each handler.
  for (const Subscription& subscription : found->second) {
    eventList_[subscription.event.Index()].RemoveListener(subscription.handler);
  }
  instanceMethods.erase(found);
}

bool GEMP::IsListening(const IEventBase* listener) { return TheInstanceMethods().contains(listener); }

// Both go together: a listener left in the map would be refused when it registers again.
void GEMP::ClearAllEvents() {
  for (GEMPEvent& event : eventList_) event.Reset();
  TheInstanceMethods().clear();
}

void GEMP::SetEmitObserver(EmitObserver observer) {
  delete observer_;
  // An empty function is kept as null because Emit tests just the pointer; calling an empty
  // std::function would throw.
  observer_ = observer ? new EmitObserver(std::move(observer)) : nullptr;
}
