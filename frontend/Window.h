#pragma once

#include <cstdint>
#include <string>

#include "frontend/WindowOptions.h"

struct SDL_Window;

namespace frontend {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The game's window with its GL ES 3.0 context, current on this thread for the window's life.
// Throws FrontendError when there is no video device or no such context can be made.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void Present();
  // Blocks until the GL work so far is done: a software renderer otherwise defers it, and a
  // timing would measure only the queuing.
  void WaitForGpu();
  void ToggleFullscreen();
  // GL pixels, which on a high-density screen are more than window points.
  PixelSize drawableSize() const;
  PixelSize windowSize() const;
  std::uint32_t id() const;
  // The video driver SDL chose; "offscreen" and "dummy" show nothing on a screen.
  const std::string& videoDriver() const { return videoDriver_; }
  bool showsOnScreen() const { return videoDriver_ != "offscreen" && videoDriver_ != "dummy"; }
  // "OpenGL ES 3.2 Mesa ... (llvmpipe ...)".
  std::string glDescription() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string videoDriver_;
  bool fullscreen_ = false;
};

}  // namespace frontend
