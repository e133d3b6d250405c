#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector2.h"
#include "frontend/Window.h"
#include "frontend/WindowEvents.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace frontend {

// Turns SDL's events into the engine's touches (pixels from the lower-left corner of the GL
// drawable) and into window events for the loop. The mouse is finger 0, the keyboard's taps
// finger 1, touch-screen fingers 2 and up. Left/A and Right/D tap the left and right halves.
class InputMapper {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kKeyboardFinger = 1;
  static constexpr int kFirstTouchFinger = 2;

  explicit InputMapper(engine::Input& input) : input_(input) {}

  // Window points for mouse events, drawable pixels for the game; also the engine's screen size.
  void SetSizes(PixelSize window, PixelSize drawable);
  void Handle(const SDL_Event& event, WindowEvents& events);
  // Handles every event waiting in SDL's queue.
  WindowEvents PollAll();
  // Sleeps until an event arrives or the time is up.
  static void WaitForEvent(int milliseconds);
  bool paused() const { return paused_; }

 private:
  void HandleWindowEvent(const SDL_Event& event, WindowEvents& events);
  void HandleKey(const SDL_Event& event, WindowEvents& events);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void SetPaused(bool paused, WindowEvents& events);
  void CancelHeldFingers();
  void TapHalf(bool left);
  engine::Vector2 FromWindowPoint(int x, int y) const;
  engine::Vector2 FromNormalized(float x, float y) const;
  int FingerFor(std::int64_t touchFinger);

  engine::Input& input_;
  PixelSize window_{1, 1};
  PixelSize drawable_{1, 1};
  bool paused_ = false;
  bool mouseHeld_ = false;
  std::map<std::int64_t, int> touchFingers_;
};

}  // namespace frontend
