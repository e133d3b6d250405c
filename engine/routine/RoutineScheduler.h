#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

// Runs the routines of one scene. Routines resume in the order in which they began to wait;
// a wait begun during a frame is over at the earliest in the next one.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait. A routine that ends without waiting
  // returns a handle that is no longer running.
  RoutineHandle Start(Routine routine, const void* owner);
  // A running routine stops at once; a routine stopping itself ends at its next wait.
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return slots_.size() - freeSlots_.size(); }

  // Frame start: the waits begun so far count from this frame on. ResumeWaiting does it
  // itself when a frame began without it.
  void BeginFrame();
  void ResumeWaiting();     // frame step: routines whose wait is over
  void ResumeEndOfFrame();  // frame step: routines waiting for the end of the frame

 private:
  // A routine waiting to be resumed. It carries the handle so that a frame's walk touches only
  // the waiters and the routines' own frames; stopping a waiting routine empties its waiter.
  struct Waiter {
    Routine::Handle handle;
  };
  struct TimedWaiter : Waiter {
    double due;  // game time at which the wait is over
    // How many frame waits began before this one in the same frame: the walk that resumes
    // both kinds uses it to keep the order in which the waits began.
    std::uint32_t frameWaitsBefore;
  };
  struct Slot {
    Routine::Handle handle;
    std::uint32_t generation = 0;  // 0: free
  };

  std::uint32_t AllocateSlot();
  RoutineWait Run(Waiter waiter);
  void Resume(Waiter waiter);
  void Finish(std::uint32_t slot);
  void QueueTimed(Waiter waiter, float seconds, std::size_t frameWaitsBefore);
  void Release(std::uint32_t slot);
  static bool IsCurrent(const Waiter& waiter) { return static_cast<bool>(waiter.handle); }
  void ForgetWaiter(Routine::Handle handle);

  const Time& time_;
  std::vector<Slot> slots_;
  std::vector<const void*> owners_;       // beside slots_: only StopAll reads it
  // Running routines per owner bucket: most objects that die or switch off own none, and their
  // StopAll must not walk every slot to find that out.
  static constexpr std::size_t kOwnerBuckets = 1024;
  static std::size_t OwnerBucket(const void* owner);
  std::array<std::uint32_t, kOwnerBuckets> ownerCounts_{};
  std::vector<std::uint32_t> freeSlots_;
  // Waits begun during this frame; taken up at the start of the next.
  std::vector<Waiter> newFrameWaits_;
  std::vector<TimedWaiter> newTimedWaits_;
  std::vector<Waiter> dueFrameWaits_;    // over this frame
  std::vector<TimedWaiter> timedWaits_;  // over once their time comes, in order
  std::vector<Waiter> endOfFrame_;
  std::vector<Waiter> endOfFrameBatch_;
  std::int64_t begunFrame_ = -1;
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine
