#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/input/NavigationCommand.h"
#include "engine/math/Vector2.h"
#include "frontend/Window.h"
#include "frontend/WindowEvents.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class Input;
}

namespace frontend {

// Turns SDL's events into the engine's touches (pixels from the lower-left corner of the GL
// drawable), navigation commands and window events for the loop. The mouse is finger 0,
// touch-screen fingers 2 and up. Keys and game controllers navigate: arrows (or WASD) and the
// d-pad move (in play, left and right hop, as the shoulders do), Tab and Shift+Tab step,
// Return, Space and the controller's A press, Escape, the Android back key and B go back.
class InputMapper {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kFirstTouchFinger = 2;

  explicit InputMapper(engine::Input& input) : input_(input) {}
  ~InputMapper();
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;

  // Starts SDL's controller support: controllers already plugged in arrive as added ones, and
  // any plugged in or out later follow. Returns false when SDL cannot offer it.
  bool EnableControllers();
  std::size_t controllerCount() const { return controllers_.size(); }

  static std::optional<engine::NavigationCommand> CommandForKey(std::int32_t key, std::uint16_t modifiers);
  static std::optional<engine::NavigationCommand> CommandForControllerButton(std::uint8_t button);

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
  void HandleController(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void SetPaused(bool paused, WindowEvents& events);
  void CancelHeldFingers();
  engine::Vector2 FromWindowPoint(int x, int y) const;
  engine::Vector2 FromNormalized(float x, float y) const;
  int FingerFor(std::int64_t touchFinger);

  engine::Input& input_;
  PixelSize window_{1, 1};
  PixelSize drawable_{1, 1};
  bool paused_ = false;
  bool mouseHeld_ = false;
  std::map<std::int64_t, int> touchFingers_;
  std::map<std::int32_t, _SDL_GameController*> controllers_;  // by joystick instance id
  bool controllersEnabled_ = false;
};

}  // namespace frontend
