#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/FrontendError.h"
#include "frontend/Window.h"

// A small window on SDL's offscreen driver (Mesa's software GL through EGL), or nullptr with
// the reason when no GL ES 3 context can be made here. The driver stays loaded for the rest of
// the test, as in the game: unloaded, what it keeps in its own globals would read as leaks.
inline std::unique_ptr<frontend::Window> OpenOffscreenWindow(int width, int height, std::string& whyNot) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  static const bool pinned = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)pinned;
  try {
    return std::make_unique<frontend::Window>(frontend::WindowOptions{width, height, false, "test"});
  } catch (const frontend::FrontendError& error) {
    whyNot = error.what();
    return nullptr;
  }
}
