/*
 * Opens an SDL window with an OpenGL ES 3.0 context and passes buffer swaps, fullscreen switching
 * and size queries on to SDL. The constructor depends on its order: the driver hint comes before
 * the video subsystem starts, the GL attributes before the window is made, and the context last. A
 * failed step throws FrontendError once the earlier ones are undone, and the destructor takes them
 * down in reverse.
 */
#include "frontend/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "frontend/DriverChoice.h"
#include "frontend/FrontendError.h"

namespace frontend {

namespace {

void RequestGlEs3() {
  // EGL serves GL ES on every driver, including the offscreen one CI uses.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Window::Window(const WindowOptions& options) : fullscreen_(options.fullscreen) {
  if (auto drivers = DriverChoice::VideoDrivers(DriverChoice::Look())) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FrontendError(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }
  videoDriver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  RequestGlEs3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    // The message is copied first, as the cleanup calls may replace SDL's stored error. The
    // cleanup is done by hand because a constructor that throws never runs its destructor.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FrontendError("cannot open a window (" + reason + ")");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FrontendError("cannot make an OpenGL ES 3.0 context (" + reason + ")");
  }
  // The game paces its own frames at the rate it asks for.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

// Blocks until the GL commands issued so far have completed, where a swap may return earlier.
void Window::WaitForGpu() { glFinish(); }

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

PixelSize Window::drawableSize() const {
  PixelSize size;
  // Real pixels, the unit GL viewports use; on a high-density display this can be larger than
  // windowSize, which is in SDL's screen coordinates.
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

PixelSize Window::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

std::string Window::glDescription() const {
  auto text = [](GLenum name) {
    // glGetString gives null on an error, such as no current context, and a std::string must not
    // be built from null.
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "?");
  };
  return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

}  // namespace frontend
