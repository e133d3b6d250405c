#pragma once

#include <cstddef>
#include <cstdint>

#include "core/EventHandler.h"
#include "core/Payload.h"

// One event's handler list. A dispatch pins the list it started with, so handlers added or
// removed meanwhile change a copy and the running dispatch keeps its snapshot; without such
// changes the list is never copied and a dispatch allocates nothing.
//
// An event starts without a list (the registry has no entry for it) and gets one with its first
// listener. It has no destructor: its owner ends it with Reset(), so the registry's table stays
// usable during static destruction.
class GEMPEvent {
 public:
  constexpr GEMPEvent() = default;
  GEMPEvent(const GEMPEvent&) = delete;
  GEMPEvent& operator=(const GEMPEvent&) = delete;

  bool Exists() const { return list_ != nullptr; }
  std::size_t Count() const { return list_ ? list_->size : 0; }

  void AddListener(const EventHandler& handler);
  // Takes away the last equal handler (same target, same method); nothing if there is none.
  void RemoveListener(const EventHandler& handler);

  // Calls the handlers of the list as it is now, in order. A handler may Reset() the event
  // without harm to the running dispatch.
  void Invoke(const Payload& data) const {
    if (!list_) return;
    const Pin pin(list_);  // from here on only the pin is used
    for (const EventHandler& handler : pin) handler(data);
  }

  // Back to no list; a running dispatch keeps the old one until it ends.
  void Reset();

 private:
  // A header followed by `capacity` handlers in one block, so a dispatch reaches the handlers
  // with one pointer less. Owned by the event and by every dispatch running over it;
  // single-threaded, so the count is a plain integer.
  struct alignas(EventHandler) List {
    std::uint32_t owners;
    std::uint32_t size;
    std::uint32_t capacity;

    EventHandler* begin() { return reinterpret_cast<EventHandler*>(this + 1); }
    EventHandler* end() { return begin() + size; }
  };

  class Pin {
   public:
    explicit Pin(List* list) : list_(list) { ++list_->owners; }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin() { Release(list_); }
    const EventHandler* begin() const { return list_->begin(); }
    const EventHandler* end() const { return list_->end(); }

   private:
    List* list_;
  };

  static void Release(List* list) {
    if (--list->owners == 0) Free(list);
  }
  static List* Allocate(std::uint32_t capacity);
  static void Free(List* list);
  // The list, unshared and with room for `extra` more handlers.
  List& Writable(std::uint32_t extra);

  List* list_ = nullptr;
};
