#pragma once

#include <string_view>

#include "core/EventHandler.h"
#include "core/GEMPAttribute.h"
#include "core/Payload.h"

// One row of an interface's binding table: the method's event value, its name, and how to get
// the function that calls it on an interface subobject.
struct EventBinding {
  using Resolver = EventHandler::Thunk (*)(void* self);

  GEMPAttribute attribute;
  std::string_view method;
  Resolver resolve;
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

// With GCC the virtual call is resolved once, at registration, so a dispatch makes one
// indirect call per handler instead of two; elsewhere the handler goes through CallBound.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <auto Method>
EventHandler::Thunk Resolve(void* self) {
  using Interface = typename BoundInterface<decltype(Method)>::type;
  return reinterpret_cast<EventHandler::Thunk>(static_cast<Interface*>(self)->*Method);
}
#pragma GCC diagnostic pop
#else
template <auto Method>
EventHandler::Thunk Resolve(void*) {
  return &CallBound<Method>;
}
#endif

}  // namespace event_binding_detail

// GEMP_BIND(IEventGame, PlayGame, EventType::Game::Play): a row of IEventGame's binding table.
#define GEMP_BIND(Interface, Method, Event) \
  EventBinding { GEMPAttribute(Event), #Method, &event_binding_detail::Resolve<&Interface::Method> }
