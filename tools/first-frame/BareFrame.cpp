// The yardstick for the game's start: a window opened as the game opens its own (same driver,
// same GL ES 3 context), cleared and presented once, then closed. tools/first-frame.sh times its
// whole run beside the game's first frame.
#include <GLES3/gl3.h>

#include <iostream>

#include "frontend/FrontendError.h"
#include "frontend/Window.h"

int main() {
  try {
    frontend::Window window(frontend::WindowOptions{});  // the game's default size
    const frontend::PixelSize size = window.drawableSize();
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.Present();
  } catch (const frontend::FrontendError& error) {
    std::cerr << "bare_frame: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
