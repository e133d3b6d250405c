#pragma once

#include <string_view>

#include "core/EventHandler.h"
#include "core/GEMPAttribute.h"
#include "core/Payload.h"

// One row of an interface's binding table: the method's event value, its name, and the thunk
// that calls it on an interface subobject.
struct EventBinding {
  GEMPAttribute attribute;
  std::string_view method;
  EventHandler::Thunk thunk;
};

namespace event_binding_detail {

template <class>
struct BoundInterface;
template <class Interface>
struct BoundInterface<void (Interface::*)(const Payload&)> {
  using type = Interface;
};

template <auto Method>
void CallBound(void* self, const Payload& data) {
  using Interface = typename BoundInterface<decltype(Method)>::type;
  (static_cast<Interface*>(self)->*Method)(data);
}

}  // namespace event_binding_detail

// GEMP_BIND(IEventGame, PlayGame, EventType::Game::Play): a row of IEventGame's binding table.
#define GEMP_BIND(Interface, Method, Event) \
  EventBinding { GEMPAttribute(Event), #Method, &event_binding_detail::CallBound<&Interface::Method> }
