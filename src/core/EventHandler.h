#pragma once

class IEventBase;
class Payload;

// One subscribed interface method: who is called (target, the listener's identity), the
// interface subobject the call goes through, and a plain function that makes the call.
struct EventHandler {
  using Thunk = void (*)(void* self, const Payload& data);

  IEventBase* target = nullptr;
  void* self = nullptr;
  Thunk thunk = nullptr;

  void operator()(const Payload& data) const { thunk(self, data); }
  friend bool operator==(const EventHandler&, const EventHandler&) = default;
};
