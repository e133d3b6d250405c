#include "engine/routine/RoutineScheduler.h"

#include <cstddef>
#include <utility>

namespace engine {

namespace {
// Game time is a sum of float frame lengths; a wait of exactly k frames must not slip to k + 1.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  handle.promise().scheduler->WaitSeconds(handle.promise().slot, seconds);
}
void NextFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().scheduler->WaitFrame(handle.promise().slot);
}
void EndOfFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().scheduler->WaitEndOfFrame(handle.promise().slot);
}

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
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  std::uint32_t index = AllocateSlot();
  std::uint32_t generation = nextGeneration_++;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  slots_[index] = Slot{handle, owner, generation, false, false};
  handle.promise().scheduler = this;
  handle.promise().slot = index;
  Resume(index);
  return {index, generation};
}

void RoutineScheduler::Resume(std::uint32_t index) {
  Routine::Handle handle = slots_[index].handle;
  slots_[index].running = true;
  handle.resume();
  // The routine may have started others: slots_ can have grown, so index again.
  Slot& slot = slots_[index];
  slot.running = false;
  if (handle.done() || slot.stopRequested) {
    std::exception_ptr error = handle.promise().error;
    Release(index);
    if (error) std::rethrow_exception(error);
  }
}

void RoutineScheduler::Release(std::uint32_t index) {
  // Free the slot before destroying the frame: the destructors of its locals may stop or
  // start routines, and must not find this one still alive.
  Routine::Handle handle = std::exchange(slots_[index].handle, {});
  slots_[index] = Slot{};
  freeSlots_.push_back(index);
  handle.destroy();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation &&
         !slots_[handle.slot].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Slot& slot = slots_[handle.slot];
  if (slot.running) {
    slot.stopRequested = true;
  } else {
    Release(handle.slot);
  }
}

void RoutineScheduler::StopAll(const void* owner) {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].generation != 0 && slots_[i].owner == owner) Stop({i, slots_[i].generation});
  }
}

RoutineScheduler::Waiter RoutineScheduler::MakeWaiter(std::uint32_t slot, double due) const {
  return Waiter{slot, slots_[slot].generation, time_.frameCount, due};
}

void RoutineScheduler::WaitSeconds(std::uint32_t slot, float seconds) {
  waiting_.push_back(MakeWaiter(slot, time_.time + static_cast<double>(seconds)));
}

void RoutineScheduler::WaitFrame(std::uint32_t slot) { waiting_.push_back(MakeWaiter(slot, -1.0)); }

void RoutineScheduler::WaitEndOfFrame(std::uint32_t slot) { endOfFrame_.push_back(MakeWaiter(slot, -1.0)); }

bool RoutineScheduler::IsCurrent(const Waiter& waiter) const {
  return slots_[waiter.slot].generation == waiter.generation && !slots_[waiter.slot].stopRequested;
}

void RoutineScheduler::ResumeWaiting() {
  std::vector<Waiter>& batch = waitingScratch_;
  std::vector<Waiter>& kept = keptScratch_;
  batch.clear();
  kept.clear();
  batch.swap(waiting_);  // waits begun while resuming land in waiting_, behind the kept ones
  const double now = time_.time + kTimeTolerance;
  std::size_t i = 0;
  try {
    for (; i < batch.size(); ++i) {
      const Waiter waiter = batch[i];
      if (!IsCurrent(waiter)) continue;
      bool ready = waiter.frame < time_.frameCount && waiter.due <= now;
      if (ready) {
        Resume(waiter.slot);
      } else {
        kept.push_back(waiter);
      }
    }
  } catch (...) {
    // The routines not reached yet keep waiting, ahead of the waits begun since.
    kept.insert(kept.end(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end());
    waiting_.insert(waiting_.begin(), kept.begin(), kept.end());
    batch.clear();
    throw;
  }
  waiting_.insert(waiting_.begin(), kept.begin(), kept.end());
  batch.clear();
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<Waiter>& batch = endOfFrameScratch_;
  batch.clear();
  batch.swap(endOfFrame_);
  std::size_t i = 0;
  try {
    for (; i < batch.size(); ++i) {
      if (IsCurrent(batch[i])) Resume(batch[i].slot);
    }
  } catch (...) {
    // The routines not reached yet end the next frame.
    endOfFrame_.insert(endOfFrame_.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end());
    batch.clear();
    throw;
  }
  batch.clear();
}

}  // namespace engine
