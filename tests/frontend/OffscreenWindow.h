#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/FrontendError.h"
#include "frontend/Window.h"

// A small window on SDL's offscreen driver (Mesa's software GL through EGL), or nullptr with
// the reason when no GL ES 3 context can be made here.
inline std::unique_ptr<frontend::Window> OpenOffscreenWindow(int width, int height, std::string& whyNot) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  try {
    return std::make_unique<frontend::Window>(frontend::WindowOptions{width, height, false, "test"});
  } catch (const frontend::FrontendError& error) {
    whyNot = error.what();
    return nullptr;
  }
}
