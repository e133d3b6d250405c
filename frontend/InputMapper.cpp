/*
 * Routes each SDL event by type to a handler, which either calls the engine's input directly or
 * sets a field of the WindowEvents the caller passed in. Pointer positions are turned into
 * drawable pixels with y up before the input sees them, so SetSizes has to run first and again
 * after each size change; until then both sizes are 1 by 1. The mouse flag and the touch map
 * remember which fingers are down, and pausing cancels and forgets them, so a late move or release
 * finds nothing to act on.
 */
#include "frontend/InputMapper.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace frontend {

using engine::NavigationCommand;

// Controllers are closed while their subsystem is still up. SDL counts subsystem starts, so the
// quit runs only if EnableControllers succeeded, to balance its one start.
InputMapper::~InputMapper() {
  for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (controllersEnabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Calling again after success starts nothing more, which keeps SDL's count matched to the
// destructor's single quit. After a failure the next call tries again.
bool InputMapper::EnableControllers() {
  if (controllersEnabled_) return true;
  controllersEnabled_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return controllersEnabled_;
}

// Sizes are held at 1 or more because FromWindowPoint divides by the window's.
void InputMapper::SetSizes(PixelSize window, PixelSize drawable) {
  window_ = {std::max(window.width, 1), std::max(window.height, 1)};
  drawable_ = {std::max(drawable.width, 1), std::max(drawable.height, 1)};
  input_.SetScreenSize(drawable_.width, drawable_.height);
}

void InputMapper::Handle(const SDL_Event& event, WindowEvents& events) {
  switch (event.type) {
    case SDL_QUIT: events.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event, events); break;
    case SDL_KEYDOWN: HandleKey(event, events); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN: HandleController(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    default: break;
  }
}

WindowEvents InputMapper::PollAll() {
  WindowEvents events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, events);
  return events;
}

// With a null event SDL leaves what arrived in its queue, so the next PollAll still handles it.
void InputMapper::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void InputMapper::HandleWindowEvent(const SDL_Event& event, WindowEvents& events) {
  switch (event.window.event) {
    // One change of the window can send several of these; SetPaused lets only the first through.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true, events); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false, events); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
    case SDL_WINDOWEVENT_EXPOSED: events.exposed = true; break;
    case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
    default: break;
  }
}

void InputMapper::HandleKey(const SDL_Event& event, WindowEvents& events) {
  // A key held down acts once: SDL's repeats would otherwise go on navigating or flip fullscreen
  // back and forth.
  if (event.key.repeat) return;
  if (event.key.keysym.sym == SDLK_F11) {
    events.toggleFullscreen = true;
    return;
  }
  if (auto command = CommandForKey(event.key.keysym.sym, event.key.keysym.mod)) input_.Navigate(*command);
}

std::optional<NavigationCommand> InputMapper::CommandForKey(std::int32_t key, std::uint16_t modifiers) {
  switch (key) {
    case SDLK_LEFT:
    case SDLK_a: return NavigationCommand::Left;
    case SDLK_RIGHT:
    case SDLK_d: return NavigationCommand::Right;
    case SDLK_UP:
    case SDLK_w: return NavigationCommand::Up;
    case SDLK_DOWN:
    case SDLK_s: return NavigationCommand::Down;
    // KMOD_SHIFT covers both shift keys, so either one makes the step go backwards.
    case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? NavigationCommand::Previous : NavigationCommand::Next;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return NavigationCommand::Submit;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return NavigationCommand::Back;
    default: return std::nullopt;
  }
}

std::optional<NavigationCommand> InputMapper::CommandForControllerButton(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return NavigationCommand::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return NavigationCommand::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return NavigationCommand::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return NavigationCommand::Down;
    case SDL_CONTROLLER_BUTTON_A: return NavigationCommand::Submit;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return NavigationCommand::Back;
    default: return std::nullopt;
  }
}

// Added events carry the device index, removed ones the instance id of the controller opened.
void InputMapper::HandleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    if (auto command = CommandForControllerButton(event.cbutton.button)) input_.Navigate(*command);
    return;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto found = controllers_.find(event.cdevice.which);
    // Nothing is held under this id if opening the controller failed when it was added.
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
    return;
  }
  // SDL sends button events only for controllers that have been opened, so this must happen on
  // arrival.
  SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
  if (!controller) return;
  // A device index can change as others come and go, while the instance id lasts as long as the
  // connection and is what the removal event carries. SDL counts repeated opens of one controller,
  // so closing a duplicate leaves the first open intact.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // Plugged in before SDL started, a controller can arrive twice.
  if (!controllers_.emplace(id, controller).second) SDL_GameControllerClose(controller);
}

void InputMapper::HandleMouse(const SDL_Event& event) {
  // Touch screens also send mouse events; the finger events already carry them.
  if (event.type == SDL_MOUSEMOTION) {
    // Movement counts only during a press; hovering never reaches the input.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
    input_.Move(kMouseFinger, FromWindowPoint(event.motion.x, event.motion.y));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const engine::Vector2 position = FromWindowPoint(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    mouseHeld_ = true;
    input_.Press(kMouseFinger, position);
  } else if (mouseHeld_) {
    // Reached only if the press is still held: after a pause has cancelled it, the button's
    // release is dropped.
    mouseHeld_ = false;
    input_.Release(kMouseFinger, position);
  }
}

void InputMapper::HandleFinger(const SDL_Event& event) {
  const engine::Vector2 position = FromNormalized(event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) {
    input_.Press(FingerFor(event.tfinger.fingerId), position);
    return;
  }
  // A touch cancelled by a pause is no longer in the map, so its later moves and its lift are
  // ignored.
  auto found = touchFingers_.find(event.tfinger.fingerId);
  if (found == touchFingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    input_.Move(found->second, position);
  } else {
    // The number is read before the erase, which frees it for the next touch.
    input_.Release(found->second, position);
    touchFingers_.erase(found);
  }
}

void InputMapper::SetPaused(bool paused, WindowEvents& events) {
  // Only a real change is reported. If a pause and a resume fall in one poll, the later one is
  // what events.pause holds.
  if (paused == paused_) return;
  paused_ = paused;
  events.pause = paused;
  if (paused) CancelHeldFingers();
}

// A finger held while the game goes away never comes up where the game could see it.
void InputMapper::CancelHeldFingers() {
  if (mouseHeld_) input_.Cancel(kMouseFinger);
  mouseHeld_ = false;
  for (const auto& [touch, finger] : touchFingers_) input_.Cancel(finger);
  touchFingers_.clear();
}

// Scales window points to drawable pixels, which differ on high-density screens, and flips y. With
// an 800x600 window and a 1600x1200 drawable, (100, 150) becomes (200, 900).
engine::Vector2 InputMapper::FromWindowPoint(int x, int y) const {
  const float scaleX = static_cast<float>(drawable_.width) / static_cast<float>(window_.width);
  const float scaleY = static_cast<float>(drawable_.height) / static_cast<float>(window_.height);
  return {static_cast<float>(x) * scaleX, static_cast<float>(window_.height - y) * scaleY};
}

// SDL gives touches as shares of the window from its top left, so no window size is needed: (0.25,
// 0.25) on a 1600x1200 drawable becomes (400, 900).
engine::Vector2 InputMapper::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(drawable_.width), (1.0f - y) * static_cast<float>(drawable_.height)};
}

// Gives a touch the lowest free number, as SDL's own ids can be any value. If two touches hold 2
// and 3 and the first lifts, the next one gets 2 while the other keeps 3. A touch already known
// keeps its number.
int InputMapper::FingerFor(std::int64_t touchFinger) {
  auto found = touchFingers_.find(touchFinger);
  if (found != touchFingers_.end()) return found->second;
  auto taken = [this](int finger) {
    for (const auto& [touch, used] : touchFingers_) {
      if (used == finger) return true;
    }
    return false;
  };
  int finger = kFirstTouchFinger;
  while (taken(finger)) ++finger;
  touchFingers_.emplace(touchFinger, finger);
  return finger;
}

}  // namespace frontend
