#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineScheduler;
using engine::Time;

namespace {

Routine Forever() {
  for (;;) co_await NextFrame{};
}

Routine OneFrame() { co_await NextFrame{}; }

}  // namespace

// Thousands of neighbouring owners: far more than the scheduler tells apart at a glance, so many
// share its quick check, and each StopAll must still end its own routines and no one else's.
TEST(RoutineOwners, StopAllEndsTheOwnersRoutinesOnlyAmongThousandsOfOwners) {
  Time time;
  RoutineScheduler scheduler(time);
  std::vector<char> owners(3000);
  std::vector<RoutineHandle> handles;
  for (const char& owner : owners) handles.push_back(scheduler.Start(Forever(), &owner));
  for (std::size_t i = 0; i < owners.size(); i += 2) scheduler.StopAll(&owners[i]);
  for (std::size_t i = 0; i < owners.size(); ++i) ASSERT_EQ(scheduler.IsRunning(handles[i]), i % 2 == 1) << i;
  EXPECT_EQ(scheduler.RunningCount(), owners.size() / 2);
}

// An owner whose routines ended, by a stop or on their own, is found again when it starts more.
TEST(RoutineOwners, AnOwnerWhoseRoutinesEndedIsStoppedAgainLater) {
  Time time;
  RoutineScheduler scheduler(time);
  const int owner = 0;
  scheduler.StopAll(&owner);  // nothing to stop yet
  scheduler.Start(OneFrame(), &owner);
  ++time.frameCount;
  time.time += 1.0 / 30;
  scheduler.ResumeWaiting();
  ASSERT_EQ(scheduler.RunningCount(), 0u);
  const RoutineHandle again = scheduler.Start(Forever(), &owner);
  const RoutineHandle other = scheduler.Start(Forever(), &time);
  scheduler.StopAll(&owner);
  EXPECT_FALSE(scheduler.IsRunning(again));
  EXPECT_TRUE(scheduler.IsRunning(other));
}
