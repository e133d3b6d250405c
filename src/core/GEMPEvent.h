#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/EventHandler.h"
#include "core/Payload.h"

// One event's handler list. A dispatch pins the list it started with, so handlers added or
// removed meanwhile change a copy and the running dispatch keeps its snapshot; without
// such changes the list is never copied and a dispatch allocates nothing.
class GEMPEvent {
 public:
  GEMPEvent();
  GEMPEvent(const GEMPEvent&) = delete;
  GEMPEvent& operator=(const GEMPEvent&) = delete;
  ~GEMPEvent();

  void AddListener(const EventHandler& handler);
  // Takes away the last equal handler (same target, same method); nothing if there is none.
  void RemoveListener(const EventHandler& handler);

  // Calls the handlers of the list as it is now, in order. A handler may destroy the event
  // itself (GEMP::ClearAllEvents) without harm to the running dispatch.
  void Invoke(const Payload& data) const {
    const Pin pin(list_);  // from here on only the pin is used: `this` may be gone
    for (const EventHandler& handler : pin.handlers()) handler(data);
  }

  std::size_t Count() const { return list_->handlers.size(); }

 private:
  // Owned by the event and by every dispatch running over it; single-threaded, so the count is
  // a plain integer.
  struct List {
    std::uint32_t owners = 1;
    std::vector<EventHandler> handlers;
  };

  class Pin {
   public:
    explicit Pin(List* list) : list_(list) { ++list_->owners; }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin() { Release(list_); }
    const std::vector<EventHandler>& handlers() const { return list_->handlers; }

   private:
    List* list_;
  };

  static void Release(List* list) {
    if (--list->owners == 0) [[unlikely]] Free(list);
  }
  static void Free(List* list);
  std::vector<EventHandler>& WritableHandlers();

  List* list_;
};
