#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// Game time is a sum of float frame lengths; a wait of exactly k frames must not slip to k + 1.
constexpr double kTimeTolerance = 1e-6;

template <class Waiter>
void TakeUp(std::vector<Waiter>& into, std::vector<Waiter>& from) {
  if (into.empty()) {
    into.swap(from);
  } else {
    into.insert(into.end(), from.begin(), from.end());
  }
  from.clear();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].handle) Release(i);
  }
}

std::uint32_t RoutineScheduler::AllocateSlot() {
  if (!freeSlots_.empty()) {
    std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return index;
  }
  slots_.emplace_back();
  owners_.push_back(nullptr);
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  std::uint32_t index = AllocateSlot();
  std::uint32_t generation = nextGeneration_++;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  slots_[index] = Slot{handle, generation};
  owners_[index] = owner;
  ++ownerCounts_[OwnerBucket(owner)];
  handle.promise().slot = index;
  Resume({handle});
  return {index, generation};
}

// Runs the routine up to its next wait and returns that wait; Kind::None when it has ended.
[[gnu::always_inline]] inline RoutineWait RoutineScheduler::Run(Waiter waiter) {
  Routine::promise_type& promise = waiter.handle.promise();
  promise.resuming = true;
  waiter.handle.resume();
  promise.resuming = false;
  if (promise.stopRequested || waiter.handle.done()) [[unlikely]] {
    Finish(promise.slot);
    return {};
  }
  // Every awaitable sets the wait before suspending, so it is never stale here.
  return promise.wait;
}

[[gnu::always_inline]] inline void RoutineScheduler::Resume(Waiter waiter) {
  RoutineWait wait = Run(waiter);
  switch (wait.kind) {
    case RoutineWait::Kind::Frame:
      newFrameWaits_.push_back(waiter);
      break;
    case RoutineWait::Kind::Seconds:
      QueueTimed(waiter, wait.seconds, newFrameWaits_.size());
      break;
    case RoutineWait::Kind::EndOfFrame:
      endOfFrame_.push_back(waiter);
      break;
    case RoutineWait::Kind::None:
      break;
  }
}

void RoutineScheduler::QueueTimed(Waiter waiter, float seconds, std::size_t frameWaitsBefore) {
  newTimedWaits_.push_back({waiter, time_.time + static_cast<double>(seconds), static_cast<std::uint32_t>(frameWaitsBefore)});
}

void RoutineScheduler::Finish(std::uint32_t index) {
  std::exception_ptr error = slots_[index].handle.promise().error;
  Release(index);
  if (error) std::rethrow_exception(error);
}

void RoutineScheduler::Release(std::uint32_t index) {
  // Free the slot before destroying the frame: the destructors of its locals may stop or
  // start routines, and must not find this one still alive.
  Routine::Handle handle = std::exchange(slots_[index].handle, {});
  slots_[index] = Slot{};
  --ownerCounts_[OwnerBucket(owners_[index])];
  owners_[index] = nullptr;
  freeSlots_.push_back(index);
  handle.destroy();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation &&
         !slots_[handle.slot].handle.promise().stopRequested;
}

// A suspended routine waits in exactly one list; stopping it empties that waiter. Stops are
// rare, so a scan here keeps the frame walk free of liveness look-ups.
void RoutineScheduler::ForgetWaiter(Routine::Handle handle) {
  auto forget = [&](auto& waiters) {
    for (auto& waiter : waiters) {
      if (waiter.handle == handle) waiter.handle = {};
    }
  };
  forget(dueFrameWaits_);
  forget(newFrameWaits_);
  forget(timedWaits_);
  forget(newTimedWaits_);
  forget(endOfFrame_);
  forget(endOfFrameBatch_);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Routine::Handle routine = slots_[handle.slot].handle;
  if (routine.promise().resuming) {
    routine.promise().stopRequested = true;
  } else {
    ForgetWaiter(routine);
    Release(handle.slot);
  }
}

std::size_t RoutineScheduler::OwnerBucket(const void* owner) {
  const auto bits = reinterpret_cast<std::uintptr_t>(owner);
  return static_cast<std::size_t>((bits >> 4) ^ (bits >> 14)) % kOwnerBuckets;
}

void RoutineScheduler::StopAll(const void* owner) {
  if (ownerCounts_[OwnerBucket(owner)] == 0) return;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].generation != 0 && owners_[i] == owner) Stop({i, slots_[i].generation});
  }
}

void RoutineScheduler::BeginFrame() {
  begunFrame_ = time_.frameCount;
  // Timed waits of earlier frames are older than every frame wait now due.
  for (TimedWaiter& waiter : timedWaits_) waiter.frameWaitsBefore = 0;
  // Frame waits left over from an interrupted frame stay ahead of those that began since.
  const auto leftOver = static_cast<std::uint32_t>(dueFrameWaits_.size());
  for (TimedWaiter& waiter : newTimedWaits_) waiter.frameWaitsBefore += leftOver;
  TakeUp(dueFrameWaits_, newFrameWaits_);
  TakeUp(timedWaits_, newTimedWaits_);
}

void RoutineScheduler::ResumeWaiting() {
  if (begunFrame_ != time_.frameCount) BeginFrame();
  const double now = time_.time + kTimeTolerance;
  // Frame waits and timed waits go together in the order they began: the runs of frame waits
  // between timed ones in a tight loop. Timed waits not yet over are packed to the front.
  std::size_t frameIndex = 0;
  std::size_t timedIndex = 0;
  std::size_t kept = 0;
  try {
    for (;;) {
      std::size_t runEnd = dueFrameWaits_.size();
      if (timedIndex < timedWaits_.size()) runEnd = std::min<std::size_t>(runEnd, timedWaits_[timedIndex].frameWaitsBefore);
      while (frameIndex < runEnd) {
        const Waiter waiter = dueFrameWaits_[frameIndex++];
        if (IsCurrent(waiter)) Resume(waiter);
      }
      if (timedIndex == timedWaits_.size()) {
        if (frameIndex == dueFrameWaits_.size()) break;
        continue;
      }
      const TimedWaiter waiter = timedWaits_[timedIndex++];
      if (!IsCurrent(waiter)) continue;
      if (waiter.due <= now) {
        Resume(waiter);
      } else {
        timedWaits_[kept++] = waiter;
      }
    }
  } catch (...) {
    // The waits not reached yet stay, in order, for the next frame.
    dueFrameWaits_.erase(dueFrameWaits_.begin(), dueFrameWaits_.begin() + static_cast<std::ptrdiff_t>(frameIndex));
    timedWaits_.erase(timedWaits_.begin() + static_cast<std::ptrdiff_t>(kept),
                      timedWaits_.begin() + static_cast<std::ptrdiff_t>(timedIndex));
    throw;
  }
  dueFrameWaits_.clear();
  timedWaits_.resize(kept);
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<Waiter>& batch = endOfFrameBatch_;
  batch.clear();
  batch.swap(endOfFrame_);
  std::size_t i = 0;
  try {
    for (; i < batch.size(); ++i) {
      if (IsCurrent(batch[i])) Resume(batch[i]);
    }
  } catch (...) {
    // The routines not reached yet end the next frame.
    endOfFrame_.insert(endOfFrame_.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              batch.end());
    batch.clear();
    throw;
  }
  batch.clear();
}

}  // namespace engine
