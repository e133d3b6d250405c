#pragma once

#include <span>
#include <string_view>

#include "core/EventBinding.h"
#include "core/IEventBase.h"

// One event interface as the bus sees it: its name, how to find it in a listener, and the
// methods it declares with their event values.
struct EventInterface {
  using Finder = void* (*)(IEventBase* listener);  // the interface subobject, or nullptr

  std::string_view name;
  Finder find;
  std::span<const EventBinding> methods;
};

namespace event_interface_detail {
template <class Interface>
void* Find(IEventBase* listener) {
  return static_cast<void*>(dynamic_cast<Interface*>(listener));
}
}  // namespace event_interface_detail

// GEMP_INTERFACE(IEventGame): IEventGame's entry in the interface catalogue.
#define GEMP_INTERFACE(Interface) \
  EventInterface { #Interface, &event_interface_detail::Find < Interface>, Interface::kBindings }
