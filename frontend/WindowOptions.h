/*
 * Start-up choices for Window; the default size is upright, 9:16.
 */
#pragma once

#include <string>

namespace frontend {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string title = "Dicehop";
};

}  // namespace frontend
