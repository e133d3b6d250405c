#include "frontend/InputMapper.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace frontend {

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

void InputMapper::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void InputMapper::HandleWindowEvent(const SDL_Event& event, WindowEvents& events) {
  switch (event.window.event) {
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
  if (event.key.repeat) return;
  switch (event.key.keysym.sym) {
    case SDLK_LEFT:
    case SDLK_a: TapHalf(true); break;
    case SDLK_RIGHT:
    case SDLK_d: TapHalf(false); break;
    case SDLK_F11: events.toggleFullscreen = true; break;
    default: break;
  }
}

void InputMapper::HandleMouse(const SDL_Event& event) {
  // Touch screens also send mouse events; the finger events already carry them.
  if (event.type == SDL_MOUSEMOTION) {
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
  auto found = touchFingers_.find(event.tfinger.fingerId);
  if (found == touchFingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    input_.Move(found->second, position);
  } else {
    input_.Release(found->second, position);
    touchFingers_.erase(found);
  }
}

void InputMapper::SetPaused(bool paused, WindowEvents& events) {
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

void InputMapper::TapHalf(bool left) {
  const engine::Vector2 position{drawable_.width * (left ? 0.25f : 0.75f), drawable_.height * 0.5f};
  input_.Press(kKeyboardFinger, position);
  input_.Release(kKeyboardFinger, position);
}

engine::Vector2 InputMapper::FromWindowPoint(int x, int y) const {
  const float scaleX = static_cast<float>(drawable_.width) / static_cast<float>(window_.width);
  const float scaleY = static_cast<float>(drawable_.height) / static_cast<float>(window_.height);
  return {static_cast<float>(x) * scaleX, static_cast<float>(window_.height - y) * scaleY};
}

engine::Vector2 InputMapper::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(drawable_.width), (1.0f - y) * static_cast<float>(drawable_.height)};
}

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
