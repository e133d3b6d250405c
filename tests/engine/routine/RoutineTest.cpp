/*
 * Drives coroutine routines through a small scene one Scene::Step at a time and checks when each
 * resumes, what ends it and when its frame is destroyed. The coroutines at the top write to logs
 * and counters that the tests pass by reference, so whatever a routine may still touch, from a
 * later resume or a destructor, has to outlive it. Frame counts are 0 before the first Step, so a
 * routine started before it and waiting one frame resumes in frame 1. RunningCount shows whether
 * the scheduler still holds anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

using engine::Component;
using engine::EndOfFrame;
using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Scene;
using engine::Time;
using engine::WaitForSeconds;
using Log = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.0f / 30;

class Host : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // Runs a copy, because the tests clear onUpdate from inside the call, which would otherwise
    // destroy the lambda while it is executing.
    if (auto run = onUpdate) run();
  }
};

// Held as a local of a coroutine, so its destructor marks the moment the coroutine's frame is
// destroyed, however the routine ended.
struct Guard {
  int& destroyed;
  ~Guard() { ++destroyed; }
};

// The wait is taken by value and so lives in the coroutine's frame. The caller presets resumedAt
// to -1, which stays there until the resume.
template <class Wait>
Routine ResumeOnce(const Time& time, std::int64_t& resumedAt, Wait wait) {
  co_await wait;
  resumedAt = time.frameCount;
}

Routine TwoSteps(Log& log) {
  log.push_back("begin");
  co_await NextFrame{};
  log.push_back("end");
}

Routine NoWait(Log& log) {
  log.push_back("ran");
  // With no co_await in the body, this co_return is what makes the function a coroutine.
  co_return;
}

// Counts its resumes, one a frame, until stopped; `destroyed` tells when its frame went.
Routine Ticker(int& resumes, int& destroyed) {
  Guard guard{destroyed};
  while (true) {
    co_await NextFrame{};
    ++resumes;
  }
}

Routine EveryEndOfFrame(const Time& time, std::vector<std::int64_t>& frames) {
  while (true) {
    co_await EndOfFrame{};
    frames.push_back(time.frameCount);
  }
}

// The name is taken by value so that the frame owns it; a reference to the temporary made from a
// literal would dangle after the first wait.
Routine Inner(Log& log, std::string name) {
  log.push_back(name + " begin");
  co_await NextFrame{};
  log.push_back(name + " end");
}

Routine Outer(Host& host, Log& log) {
  log.push_back("outer begin");
  host.StartRoutine(Inner(log, "inner"));
  log.push_back("outer continues");
  co_await NextFrame{};
  log.push_back("outer resumed");
  // Enough new routines to make the scheduler grow while this one is being resumed.
  Log ignored;
  for (int i = 0; i < 64; ++i) host.StartRoutine(Inner(ignored, "more"));
  // The 64 new routines began their waits before this one, so next frame they finish first, while
  // `ignored`, a local of this frame, still exists to be written to.
  co_await NextFrame{};
  log.push_back("outer end");
}

Routine WaitTwice(Log& log, std::string name, float seconds) {
  co_await NextFrame{};
  log.push_back(name + ":1");
  co_await WaitForSeconds{seconds};
  log.push_back(name + ":2");
}

Routine TwoFramesThenLog(Log& log, std::string name) {
  co_await NextFrame{};
  co_await NextFrame{};
  log.push_back(name);
}

Routine SecondsThenLog(Log& log, std::string name, float seconds) {
  co_await WaitForSeconds{seconds};
  log.push_back(name);
}

Routine ThrowAfter(bool atEndOfFrame) {
  if (atEndOfFrame) {
    co_await EndOfFrame{};
  } else {
    co_await NextFrame{};
  }
  throw std::runtime_error("boom");
}

Routine ThrowAtOnce() {
  throw std::runtime_error("at once");
  // Never reached, but without it the function would be no coroutine and would throw at the call
  // itself, before StartRoutine is entered.
  co_return;
}

// Calls back into the host from a destructor, so the scheduler is asked to stop routines while it
// is in the middle of destroying one.
struct StopAllOnExit {
  Host& host;
  ~StopAllOnExit() { host.StopAllRoutines(); }
};

// With one wait it finishes by itself in the next frame; with 100 it outlasts the steps a test
// takes and has to be ended from outside.
Routine StopsEverythingOnExit(Host& host, int waits) {
  StopAllOnExit onExit{host};
  for (int i = 0; i < waits; ++i) co_await NextFrame{};
}

// The references point into the scene, so it must stay the first member. The object hangs under a
// parent so that cases can also reach the host's routines by acting on the parent.
struct Fixture {
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& object = scene.CreateObject("Object", &parent);
  Host& host = object.AddComponent<Host>();
};

}  // namespace

TEST(Routine, StartRunsSynchronouslyUpToTheFirstWait) {
  Fixture f;
  Log log;
  RoutineHandle handle = f.host.StartRoutine(TwoSteps(log));
  EXPECT_EQ(log, (Log{"begin"}));
  EXPECT_TRUE(f.host.IsRoutineRunning(handle));
  f.scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"begin", "end"}));
  EXPECT_FALSE(f.host.IsRoutineRunning(handle));

  log.clear();
  RoutineHandle finished = f.host.StartRoutine(NoWait(log));
  EXPECT_EQ(log, (Log{"ran"}));
  // The routine ended inside StartRoutine, so the handle it returned is already out of date.
  EXPECT_FALSE(f.host.IsRoutineRunning(finished));
  EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
}

TEST(Routine, NextFrameResumesInTheFollowingFrameEvenWhenStartedDuringAnUpdate) {
  Fixture f;
  std::int64_t beforeFirstFrame = -1;
  std::int64_t fromUpdate = -1;
  f.host.StartRoutine(ResumeOnce(f.scene.time(), beforeFirstFrame, NextFrame{}));
  f.host.onUpdate = [&] {
    // Clearing the hook first makes it a one-off; otherwise every later update would start another
    // routine.
    f.host.onUpdate = nullptr;
    f.host.StartRoutine(ResumeOnce(f.scene.time(), fromUpdate, NextFrame{}));
  };
  f.scene.Step(kFrame);
  EXPECT_EQ(beforeFirstFrame, 1);
  // Started during frame 1, it must not be picked up by the resume pass of that same frame.
  EXPECT_EQ(fromUpdate, -1);
  f.scene.Step(kFrame);
  EXPECT_EQ(fromUpdate, 2);
}

TEST(Routine, WaitForSecondsResumesInTheFirstFrameThatReachesTheTime) {
  struct Case {
    float seconds;
    float frame;
    std::int64_t frames;
  };
  // The expected count is the first whole number of frames to reach the time: 0.05 s at 1/30 s is
  // passed by the second frame, at about 0.067 s. Where the time is an exact multiple, as 0.1 s is
  // of three such frames, accumulated float rounding must not cost an extra frame. A wait of 0 s
  // still takes one.
  const Case cases[] = {
      {1.0f, 1.0f / 30, 30}, {0.0f, 1.0f / 30, 1},  {0.1f, 1.0f / 30, 3}, {0.05f, 1.0f / 30, 2},
      {0.5f, 1.0f / 60, 30}, {1.0f, 1.0f / 50, 50}, {2.5f, 0.25f, 10},    {3.0f, 0.1f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.frame << " s frames");
    Fixture f;
    for (int i = 0; i < 7; ++i) f.scene.Step(c.frame);  // start at an uneven game time
    std::int64_t resumedAt = -1;
    f.host.StartRoutine(ResumeOnce(f.scene.time(), resumedAt, WaitForSeconds{c.seconds}));
    while (resumedAt < 0 && f.scene.time().frameCount < 1000) f.scene.Step(c.frame);
    // The wait began in frame 7. If the routine never resumed, the loop gives up at frame 1000 and
    // the result is -1 - 7 = -8, which matches no case.
    EXPECT_EQ(resumedAt - 7, c.frames);
  }
}

TEST(Routine, RoutinesReadyInTheSameFrameResumeInTheOrderTheirWaitsBegan) {
  Fixture f;
  Log log;
  f.host.StartRoutine(TwoFramesThenLog(log, "second wait began in frame 1"));
  // One and a half frames from frame 0 is first reached in frame 2, the same frame in which the
  // other routine's second wait ends. This one was started later, yet goes first because its
  // current wait is the older.
  f.host.StartRoutine(SecondsThenLog(log, "wait began in frame 0", 1.5f * kFrame));
  f.scene.Step(kFrame);
  f.scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"wait began in frame 0", "second wait began in frame 1"}));
}

TEST(Routine, EndOfFrameResumesLateInTheSameFrameThenOncePerFrame) {
  Fixture f;
  Log log;
  std::vector<std::int64_t> endFrames;
  f.host.StartRoutine(TwoSteps(log));  // resumes in step 5 of frame 1
  f.host.onUpdate = [&] {
    f.host.onUpdate = nullptr;
    f.host.StartRoutine(EveryEndOfFrame(f.scene.time(), endFrames));
  };
  f.scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"begin", "end"}));
  // The routine began during frame 1's update and still got that frame's end. Its next wait, begun
  // at the end of the frame, must hold until frame 2 rather than resume again at once.
  EXPECT_EQ(endFrames, (std::vector<std::int64_t>{1}));
  f.scene.Step(kFrame);
  f.scene.Step(kFrame);
  EXPECT_EQ(endFrames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST(Routine, ARoutineMayStartOthersWhichRunAtOnceUpToTheirFirstWait) {
  Fixture f;
  Log log;
  f.host.StartRoutine(Outer(f.host, log));
  EXPECT_EQ(log, (Log{"outer begin", "inner begin", "outer continues"}));
  f.scene.Step(kFrame);
  // Inner reached its wait before Outer reached its own, so it also resumes first.
  EXPECT_EQ(log, (Log{"outer begin", "inner begin", "outer continues", "inner end", "outer resumed"}));
  // Outer itself and the 64 it has just started; the first inner routine has already finished.
  EXPECT_EQ(f.scene.routines().RunningCount(), 65u);
  f.scene.Step(kFrame);
  EXPECT_EQ(log.back(), "outer end");
  EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
}

TEST(Routine, WhatEndsARoutineDestroysItsFrameAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Fixture&, RoutineHandle)> act;
    bool ends;
  };
  const Case cases[] = {
      {"StopRoutine", [](Fixture& f, RoutineHandle h) { f.host.StopRoutine(h); }, true},
      {"StopAllRoutines", [](Fixture& f, RoutineHandle) { f.host.StopAllRoutines(); }, true},
      {"destroying the object", [](Fixture& f, RoutineHandle) { f.scene.Destroy(&f.object); }, true},
      {"destroying the parent", [](Fixture& f, RoutineHandle) { f.scene.Destroy(&f.parent); }, true},
      {"deactivating the parent", [](Fixture& f, RoutineHandle) { f.parent.SetActive(false); }, true},
      {"moving under an inactive object",
       [](Fixture& f, RoutineHandle) {
         GameObject& off = f.scene.CreateObject("Off");
         off.SetActive(false);
         f.object.SetParent(&off);
       },
       true},
      {"disabling the component", [](Fixture& f, RoutineHandle) { f.host.SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int resumes = 0;
    int destroyed = 0;
    {
      Fixture f;
      RoutineHandle handle = f.host.StartRoutine(Ticker(resumes, destroyed));
      f.scene.Step(kFrame);
      ASSERT_EQ(resumes, 1);
      c.act(f, handle);
      // Checked before any further step, since the frame has to go during the act itself and not
      // at the next update.
      EXPECT_EQ(destroyed, c.ends ? 1 : 0);
      EXPECT_EQ(f.host.IsRoutineRunning(handle), !c.ends);
      f.scene.Step(kFrame);
      // Disabling the component is the one case that leaves the routine ticking, so it alone
      // reaches a second resume.
      EXPECT_EQ(resumes, c.ends ? 1 : 2);
      if (!c.ends) {
        EXPECT_EQ(destroyed, 0);
      }
    }
    EXPECT_EQ(destroyed, 1);  // the scene's end takes the rest
  }
}

TEST(Routine, StoppingStaleOrUnknownHandlesIsHarmless) {
  Fixture f;
  Log log;
  RoutineHandle done = f.host.StartRoutine(TwoSteps(log));
  f.scene.Step(kFrame);
  ASSERT_FALSE(f.host.IsRoutineRunning(done));

  int resumes = 0;
  int destroyed = 0;
  RoutineHandle live = f.host.StartRoutine(Ticker(resumes, destroyed));  // may reuse the finished one's place
  f.host.StopRoutine(done);
  f.host.StopRoutine(RoutineHandle{});
  f.host.StopRoutine(RoutineHandle{12345, 678});
  EXPECT_FALSE(f.host.IsRoutineRunning(RoutineHandle{}));
  // Had the finished handle been matched by place alone, stopping it could have ended this
  // routine.
  EXPECT_TRUE(f.host.IsRoutineRunning(live));
  f.host.StopRoutine(live);
  // The second stop finds nothing to end, so the guard is counted once.
  f.host.StopRoutine(live);
  EXPECT_EQ(destroyed, 1);
}

TEST(Routine, ARoutineEndingItselfRunsOnToItsNextWaitAndNoFurther) {
  struct Case {
    const char* name;
    std::function<void(Fixture&, RoutineHandle)> end;
  };
  const Case cases[] = {
      {"StopRoutine", [](Fixture& f, RoutineHandle self) { f.host.StopRoutine(self); }},
      {"StopAllRoutines", [](Fixture& f, RoutineHandle) { f.host.StopAllRoutines(); }},
      {"destroying its object", [](Fixture& f, RoutineHandle) { f.scene.Destroy(&f.object); }},
      {"deactivating its object", [](Fixture& f, RoutineHandle) { f.object.SetActive(false); }},
  };
  struct Self {
    // Takes the handle by reference because it is known only once StartRoutine has returned. The
    // first wait delays the read until the caller has stored it.
    static Routine Run(Fixture& f, const RoutineHandle& self, const Case& c, Log& log, int& destroyed) {
      Guard guard{destroyed};
      co_await NextFrame{};
      c.end(f, self);
      // The code after the ending call still runs, but the handle already counts as not running.
      log.push_back(f.host.IsRoutineRunning(self) ? "still running" : "ending");
      // The routine is let go at this wait: its frame is destroyed within the same step and the
      // line below is not reached.
      co_await NextFrame{};
      log.push_back("never");
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    int destroyed = 0;
    int siblingResumes = 0;
    int siblingDestroyed = 0;
    RoutineHandle self;
    // Declared last, so the routines it still holds end while what they count into is there.
    Fixture f;
    self = f.host.StartRoutine(Self::Run(f, self, c, log, destroyed));
    f.host.StartRoutine(Ticker(siblingResumes, siblingDestroyed));
    f.scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"ending"}));
    EXPECT_EQ(destroyed, 1);
    f.scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"ending"}));
    // The other three ways end everything on the host, so the sibling goes too; StopRoutine ends
    // only the one it names.
    if (std::string(c.name) != "StopRoutine") {
      EXPECT_EQ(siblingDestroyed, 1);
    }
  }
}

TEST(Routine, ARoutinesLocalsMayStopRoutinesWhileItEnds) {
  struct Case {
    const char* name;
    int waits;
    std::function<void(Fixture&)> act;
  };
  const Case cases[] = {
      {"finishing", 1, [](Fixture&) {}},
      {"stopped from outside", 100, [](Fixture& f) { f.host.StopAllRoutines(); }},
      {"its object destroyed", 100, [](Fixture& f) { f.scene.Destroy(&f.object); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    int resumes = 0;
    int destroyed = 0;
    f.host.StartRoutine(StopsEverythingOnExit(f.host, c.waits));
    f.host.StartRoutine(Ticker(resumes, destroyed));
    c.act(f);
    f.scene.Step(kFrame);
    f.scene.Step(kFrame);
    // When ended from outside, the ticker is asked to stop both by the act and by the other
    // routine's destructor, yet its frame must be destroyed exactly once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
  }
}

TEST(Routine, InactiveOrDyingObjectsStartNoRoutines) {
  std::vector<std::string> warnings;
  // The sink captures a local of this test, so the previous one has to be put back before the test
  // returns.
  auto previous = engine::Console::SetSink([&](engine::Console::Level, std::string_view text) { warnings.emplace_back(text); });
  Fixture f;
  Log log;
  f.parent.SetActive(false);
  EXPECT_FALSE(f.host.StartRoutine(TwoSteps(log)));
  f.parent.SetActive(true);
  f.scene.Destroy(&f.object);
  EXPECT_FALSE(f.host.StartRoutine(TwoSteps(log)));
  engine::Console::SetSink(std::move(previous));
  // Calling TwoSteps only creates the routine; its body does not begin unless StartRoutine accepts
  // it, so even "begin" is missing.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(warnings.size(), 2u);
}

TEST(Routine, AnExceptionLeavesTheCallThatResumedTheRoutine) {
  Fixture f;
  // Thrown before any wait, the exception comes out of StartRoutine; one thrown after a wait comes
  // out of the Step that resumed it.
  EXPECT_THROW(f.host.StartRoutine(ThrowAtOnce()), std::runtime_error);
  EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
  f.host.StartRoutine(ThrowAfter(false));
  try {
    f.scene.Step(kFrame);
    ADD_FAILURE() << "Step should have thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "boom");
  }
  EXPECT_EQ(f.scene.routines().RunningCount(), 0u);
}

TEST(Routine, AfterARoutineThrowsTheOthersKeepTheirSchedule) {
  Fixture f;
  Log log;
  f.host.StartRoutine(WaitTwice(log, "before", 10.0f));
  f.host.StartRoutine(ThrowAfter(false));
  f.host.StartRoutine(WaitTwice(log, "behind", 10.0f));
  // The exception cuts the resume pass short: the routine ahead of the thrower has had its turn,
  // the one behind has not.
  EXPECT_THROW(f.scene.Step(kFrame), std::runtime_error);
  EXPECT_EQ(log, (Log{"before:1"}));
  f.scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"before:1", "behind:1"}));  // the one behind the failure a frame late
  while (log.size() < 3 && f.scene.time().frameCount < 1000) f.scene.Step(kFrame);
  EXPECT_EQ(log.back(), "before:2");
  // The 10 s wait began in frame 1 and lasts 300 frames of 1/30 s. The frame that threw therefore
  // counts as a normal one in game time.
  EXPECT_EQ(f.scene.time().frameCount, 1 + 300);
}

TEST(Routine, AfterAnEndOfFrameRoutineThrowsTheOthersStillRunOncePerFrame) {
  Fixture f;
  std::vector<std::int64_t> before;
  std::vector<std::int64_t> behind;
  f.host.StartRoutine(EveryEndOfFrame(f.scene.time(), before));
  f.host.StartRoutine(ThrowAfter(true));
  f.host.StartRoutine(EveryEndOfFrame(f.scene.time(), behind));
  EXPECT_THROW(f.scene.Step(kFrame), std::runtime_error);
  f.scene.Step(kFrame);
  f.scene.Step(kFrame);
  EXPECT_EQ(before, (std::vector<std::int64_t>{1, 2, 3}));
  // It misses the end of frame 1 and resumes once in frame 2, with no second turn to make up for
  // the lost one.
  EXPECT_EQ(behind, (std::vector<std::int64_t>{2, 3}));
}

namespace {

// Waits a frame, then stops `victim` and starts a fresh routine, which may take the victim's slot.
Routine StopsAndReplaces(Fixture& f, RoutineHandle& victim, Log& log) {
  co_await NextFrame{};
  f.host.StopRoutine(victim);
  // If the new routine takes the victim's slot, the turn still pending there this frame must not
  // pass to it.
  f.host.StartRoutine(TwoSteps(log));
}

}  // namespace

TEST(Routine, ARoutineStoppedByAnotherLaterInTheSameFrameNeverResumesNorLendsItsTurn) {
  Fixture f;
  Log victimLog;
  Log replacementLog;
  RoutineHandle victim;
  f.host.StartRoutine(StopsAndReplaces(f, victim, replacementLog));
  // Started second so that its turn comes after the stopper's and is still pending when it is
  // stopped. The stopper holds `victim` by reference and so sees the handle stored here.
  victim = f.host.StartRoutine(TwoSteps(victimLog));
  f.scene.Step(kFrame);
  EXPECT_EQ(victimLog, (Log{"begin"})) << "the stopped routine resumed";
  EXPECT_EQ(replacementLog, (Log{"begin"})) << "the new routine ran its second step in the frame it began";
  EXPECT_FALSE(f.host.IsRoutineRunning(victim));
  f.scene.Step(kFrame);
  EXPECT_EQ(replacementLog, (Log{"begin", "end"}));
  EXPECT_EQ(victimLog, (Log{"begin"}));
}
