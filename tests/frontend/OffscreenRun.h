#pragma once

#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The real game binary run with no display, and the pictures it writes.
namespace offscreen {

inline std::string DicehopExecutable() {
  const char* path = std::getenv("DICEHOP_EXE");
  return path ? path : "dicehop";
}

// Mesa's driver keeps what it allocates until the process ends and cannot be unwound through,
// so a sanitized game binary leaves leak checking to the in-process tests.
inline void QuietDriverLeaks() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string quiet = std::string(options ? options : "") + (options && *options ? ":" : "") + "detect_leaks=0";
  ::setenv("ASAN_OPTIONS", quiet.c_str(), 1);
}

// Runs the game with no display at all: only the offscreen driver and Mesa's software GL.
inline int RunWithoutDisplay(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    QuietDriverLeaks();
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  bool Load(const std::string& path) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!data) return false;
    rgb.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    stbi_image_free(data);
    return true;
  }
  // Share of the pixels in rows [top, bottom) and columns [left, right) (fractions from the top
  // left) that satisfy `test`.
  template <class Test>
  double Share(double top, double bottom, Test test, double left = 0, double right = 1) const {
    int hits = 0;
    int total = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
      for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
        hits += test(p[0], p[1], p[2]) ? 1 : 0;
        ++total;
      }
    }
    return total ? static_cast<double>(hits) / total : 0;
  }
};

}  // namespace offscreen
