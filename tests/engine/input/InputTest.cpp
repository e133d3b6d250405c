/*
 * Checks how Input turns queued finger events into one list of touches per frame. Press, Move,
 * Release and Cancel only queue; TakeSnapshot then works out the touches that the tests read. A
 * finger shows one phase per snapshot, so events that would need a second phase wait for a later
 * one. Most tests therefore alternate between queueing and taking snapshots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// A dash stands for a finger with no touch in the current snapshot.
std::string PhaseOf(const Input& input, int finger) {
  for (const Touch& t : input.touches()) {
    if (t.fingerId != finger) continue;
    switch (t.phase) {
      case TouchPhase::Began: return "Began";
      case TouchPhase::Moved: return "Moved";
      case TouchPhase::Stationary: return "Stationary";
      case TouchPhase::Ended: return "Ended";
      case TouchPhase::Canceled: return "Canceled";
    }
  }
  return "-";
}

// A reference cannot express a missing touch, so this throws, which the test framework reports as
// a failure.
const Touch& TouchOf(const Input& input, int finger) {
  for (const Touch& t : input.touches()) {
    if (t.fingerId == finger) return t;
  }
  throw std::runtime_error("no touch for finger " + std::to_string(finger));
}

}  // namespace

// Events are queued before the snapshot of the frame they are listed with.
TEST(Input, EachFingerChangesPhaseAtMostOncePerSnapshot) {
  using Events = std::function<void(Input&)>;
  struct Case {
    const char* name;
    std::map<int, Events> queued;  // by snapshot index
    // One entry per snapshot; the length of the list also sets how many snapshots are taken.
    std::vector<std::string> phases;
  };
  const Vector2 p{100, 200};
  // Two taps in one frame need four snapshots, Began, Ended, Began, Ended, and the closing dash
  // shows that the finger is gone.
  const Case cases[] = {
      {"tap inside one frame", {{0, [&](Input& in) { in.Press(0, p); in.Release(0, p); }}}, {"Began", "Ended", "-"}},
      {"hold", {{0, [&](Input& in) { in.Press(0, p); }}, {3, [&](Input& in) { in.Release(0, p); }}},
       {"Began", "Stationary", "Stationary", "Ended", "-"}},
      {"press, move and release together",
       {{0, [&](Input& in) { in.Press(0, p); in.Move(0, {110, 200}); in.Release(0, {120, 200}); }}},
       {"Began", "Moved", "Ended", "-"}},
      {"two taps inside one frame",
       {{0, [&](Input& in) { in.Press(0, p); in.Release(0, p); in.Press(0, p); in.Release(0, p); }}},
       {"Began", "Ended", "Began", "Ended", "-"}},
      {"canceled", {{0, [&](Input& in) { in.Press(0, p); }}, {1, [&](Input& in) { in.Cancel(0); }}},
       {"Began", "Canceled", "-"}},
      {"a held finger pressed again", {{0, [&](Input& in) { in.Press(0, p); }}, {1, [&](Input& in) { in.Press(0, p); }}},
       {"Began", "Stationary"}},
      {"release and move of an unknown finger",
       {{0, [&](Input& in) { in.Move(0, p); in.Release(0, p); }}}, {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input input;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < c.phases.size(); ++i) {
      if (auto it = c.queued.find(static_cast<int>(i)); it != c.queued.end()) it->second(input);
      input.TakeSnapshot();
      seen.push_back(PhaseOf(input, 0));
    }
    EXPECT_EQ(seen, c.phases);
    // Each case must list enough phases to drain its queue. Events for an unknown finger are
    // dropped and do not stay pending.
    EXPECT_FALSE(input.HasPendingEvents());
  }
}

TEST(Input, MovesInOneFrameMergeIntoOneMovedWithTheSummedDelta) {
  Input input;
  input.Press(0, {10, 10});
  input.TakeSnapshot();
  input.Move(0, {13, 14});
  input.Move(0, {16, 18});
  input.TakeSnapshot();
  EXPECT_EQ(TouchOf(input, 0).phase, TouchPhase::Moved);
  EXPECT_EQ(TouchOf(input, 0).position, (Vector2{16, 18}));
  // The delta runs from the last snapshot's position, (16 - 10, 18 - 10), and is not just the last
  // move's (3, 4).
  EXPECT_EQ(TouchOf(input, 0).deltaPosition, (Vector2{6, 8}));
  input.TakeSnapshot();
  EXPECT_EQ(TouchOf(input, 0).phase, TouchPhase::Stationary);
  EXPECT_EQ(TouchOf(input, 0).deltaPosition, (Vector2{0, 0}));
  input.Release(0, {20, 18});
  input.TakeSnapshot();
  EXPECT_EQ(TouchOf(input, 0).phase, TouchPhase::Ended);
  // The release happened at a new place, and Ended carries that position without a Moved before
  // it.
  EXPECT_EQ(TouchOf(input, 0).position, (Vector2{20, 18}));
}

TEST(Input, FingersAreIndependent) {
  Input input;
  input.Press(1, {500, 500});
  input.TakeSnapshot();
  input.Move(1, {510, 500});
  input.Press(0, {10, 10});
  input.Release(0, {10, 10});
  // Finger 0's release has to wait because its Began takes this snapshot, but that must not hold
  // back this later move of finger 1.
  input.Move(1, {520, 500});
  input.TakeSnapshot();
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(PhaseOf(input, 0), "Began");
  EXPECT_EQ(PhaseOf(input, 1), "Moved");
  EXPECT_EQ(TouchOf(input, 1).position, (Vector2{520, 500}));
  input.TakeSnapshot();
  EXPECT_EQ(PhaseOf(input, 0), "Ended");
  EXPECT_EQ(PhaseOf(input, 1), "Stationary");
  // An ended touch is listed for one snapshot and then removed.
  input.TakeSnapshot();
  EXPECT_EQ(input.touchCount(), 1);
  // GetTouch takes a position in the list, not a finger id: finger 1 is now at index 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}
