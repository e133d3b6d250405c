/*
 * Turns queued finger events into a touch list that holds still for a frame. The front-end calls
 * only append to the queue; TakeSnapshot clears away last frame's state and then applies the queue
 * in order. Once a finger has changed, its later events wait for the next snapshot, except moves
 * that can merge into the current one.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::Press(int fingerId, Vector2 position) { queue_.push_back({EventKind::Press, fingerId, position}); }
void Input::Move(int fingerId, Vector2 position) { queue_.push_back({EventKind::Move, fingerId, position}); }
void Input::Release(int fingerId, Vector2 position) { queue_.push_back({EventKind::Release, fingerId, position}); }
void Input::Cancel(int fingerId) { queue_.push_back({EventKind::Cancel, fingerId, {}}); }

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

Touch* Input::FindTouch(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::DropFinishedTouches() {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
}

void Input::SettleTouches() {
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

// Returns false when the event must wait for the next snapshot, and true when it is used up,
// whether applied or ignored. Ignored events leave the finger out of changedFingers, so a stray
// Move does not hold back the Press queued behind it.
bool Input::Apply(const Event& event, std::vector<int>& changedFingers) {
  if (std::find(changedFingers.begin(), changedFingers.end(), event.fingerId) != changedFingers.end()) return false;
  Touch* touch = FindTouch(event.fingerId);
  switch (event.kind) {
    case EventKind::Press:
      if (touch) return true;  // a second press of a held finger means nothing
      touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
      break;
    case EventKind::Move:
      if (!touch) return true;
      touch->deltaPosition = event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Moved;
      break;
    case EventKind::Release:
    case EventKind::Cancel:
      if (!touch) return true;
      // A cancel brings no position, so the touch keeps its last one with a zero delta.
      if (event.kind == EventKind::Release) {
        touch->deltaPosition = event.position - touch->position;
        touch->position = event.position;
      }
      touch->phase = event.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
  }
  changedFingers.push_back(event.fingerId);
  return true;
}

void Input::TakeSnapshot() {
  // Swapped, not moved: both keep their storage, so a quiet frame allocates nothing.
  commands_.clear();
  commands_.swap(pendingCommands_);
  // Finished touches must go first: SettleTouches would turn Ended into Stationary and the finger
  // would stay down.
  DropFinishedTouches();
  SettleTouches();
  if (queue_.empty()) return;  // the usual frame: nothing to build, nothing to allocate
  std::vector<int> changedFingers;
  std::deque<Event> deferred;
  while (!queue_.empty()) {
    Event event = queue_.front();
    queue_.pop_front();
    // Consecutive moves of one finger merge into this frame's single Moved phase.
    if (event.kind == EventKind::Move) {
      Touch* touch = FindTouch(event.fingerId);
      bool movedThisFrame = touch && touch->phase == TouchPhase::Moved;
      // In Move, Release, Press, Move, the last move belongs to the next touch. Merging it past
      // the deferred Release would drag the old touch along.
      bool laterEventsOfFinger = std::any_of(deferred.begin(), deferred.end(),
                                             [&](const Event& e) { return e.fingerId == event.fingerId; });
      if (movedThisFrame && !laterEventsOfFinger) {
        // Deltas add up over the frame: from x 10, moves to 14 and 20 give 4 and then 4 + 6 = 10.
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        continue;
      }
    }
    bool deferredFinger = std::any_of(deferred.begin(), deferred.end(),
                                      [&](const Event& e) { return e.fingerId == event.fingerId; });
    // Once one event of a finger is deferred, the rest follow without reaching Apply, which keeps
    // them in order.
    if (deferredFinger || !Apply(event, changedFingers)) deferred.push_back(event);
  }
  queue_ = std::move(deferred);
}

}  // namespace engine
