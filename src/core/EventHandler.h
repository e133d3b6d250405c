#pragma once

class IEventBase;
class Payload;

// One subscribed interface method: who is called (target, the listener's identity), the
// interface subobject the call goes through, and a plain function that makes the call (the
// listener's own override where the compiler can name it, else a thunk that calls virtually).
struct EventHandler {
  using Thunk = void (*)(void* self, const Payload& data);

  IEventBase* target = nullptr;
  void* self = nullptr;
  Thunk thunk = nullptr;

  void operator()(const Payload& data) const { thunk(self, data); }
  friend bool operator==(const EventHandler&, const EventHandler&) = default;
};
