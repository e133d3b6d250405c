#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

// Runs the routines of one scene. Routines resume in the order in which they began to wait.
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

  void ResumeWaiting();     // frame step: routines whose wait is over
  void ResumeEndOfFrame();  // frame step: routines waiting for the end of the frame

  // Called by the awaitables.
  void WaitSeconds(std::uint32_t slot, float seconds);
  void WaitFrame(std::uint32_t slot);
  void WaitEndOfFrame(std::uint32_t slot);

 private:
  struct Slot {
    Routine::Handle handle;
    const void* owner = nullptr;
    std::uint32_t generation = 0;
    bool running = false;
    bool stopRequested = false;
  };
  struct Waiter {
    std::uint32_t slot;
    std::uint32_t generation;
    std::int64_t frame;  // frame in which the wait began
    double due;          // game time at which a timed wait is over; negative for frame waits
  };

  std::uint32_t AllocateSlot();
  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);
  bool IsCurrent(const Waiter& waiter) const;
  Waiter MakeWaiter(std::uint32_t slot, double due) const;

  const Time& time_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Waiter> waiting_;
  std::vector<Waiter> waitingScratch_;
  std::vector<Waiter> keptScratch_;
  std::vector<Waiter> endOfFrame_;
  std::vector<Waiter> endOfFrameScratch_;
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine
