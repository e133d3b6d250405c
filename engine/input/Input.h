#pragma once

#include <deque>
#include <vector>

#include "engine/input/NavigationCommand.h"
#include "engine/input/Touch.h"

namespace engine {

// Touches and screen size. Front ends queue raw finger events at any time; the scene takes a
// snapshot at the start of each frame, so every component sees the same touches all frame.
// A finger changes phase at most once per snapshot: a press and release queued together show
// as Began in one frame and Ended in the next, so no tap is lost. Navigation commands queued
// before a snapshot are that frame's commands, in the order they came.
class Input {
 public:
  void Press(int fingerId, Vector2 position);
  void Move(int fingerId, Vector2 position);
  void Release(int fingerId, Vector2 position);
  void Cancel(int fingerId);
  void SetScreenSize(int width, int height);
  void Navigate(NavigationCommand command) { pendingCommands_.push_back(command); }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  const std::vector<NavigationCommand>& commands() const { return commands_; }
  bool HasPendingEvents() const { return !queue_.empty() || !pendingCommands_.empty(); }

  void TakeSnapshot();

 private:
  enum class EventKind { Press, Move, Release, Cancel };
  struct Event {
    EventKind kind;
    int fingerId;
    Vector2 position;
  };

  void DropFinishedTouches();
  void SettleTouches();
  bool Apply(const Event& event, std::vector<int>& changedFingers);
  Touch* FindTouch(int fingerId);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<NavigationCommand> pendingCommands_;
  std::vector<NavigationCommand> commands_;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
};

}  // namespace engine
