#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/RoutineFrames.h"

namespace engine {

struct WaitForSeconds;
struct NextFrame;
struct EndOfFrame;

// What a suspended routine waits for. The awaitables only note it in the routine's own frame;
// the scheduler queues the routine when the resume returns, so a wait costs two stores.
struct RoutineWait {
  enum class Kind : std::uint8_t { None, Frame, Seconds, EndOfFrame };
  Kind kind = Kind::None;
  float seconds = 0;
};

// A timed routine: a coroutine that waits in game time. Write it as a function returning
// Routine and start it with Component::StartRoutine. It may co_await WaitForSeconds,
// NextFrame and EndOfFrame, nothing else.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::uint32_t slot = 0;      // the scheduler's record of it
    bool resuming = false;       // its code is running now (perhaps with others started inside it)
    bool stopRequested = false;  // stopped while running: it ends when the resume returns
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Release(frame, size); }

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Only the scheduler's awaitables: any other would suspend the routine for good.
    const WaitForSeconds& await_transform(const WaitForSeconds& awaitable) noexcept { return awaitable; }
    const NextFrame& await_transform(const NextFrame& awaitable) noexcept { return awaitable; }
    const EndOfFrame& await_transform(const EndOfFrame& awaitable) noexcept { return awaitable; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live routine
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// co_await WaitForSeconds{s}: resume in the first later frame whose game time is at least s on.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {RoutineWait::Kind::Seconds, seconds};
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame, after the per-frame updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = {RoutineWait::Kind::Frame}; }
  void await_resume() const noexcept {}
};

// co_await EndOfFrame{}: resume at the end of this frame, after every other routine.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {RoutineWait::Kind::EndOfFrame};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
