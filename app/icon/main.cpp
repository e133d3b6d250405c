// Draws the game's icon at the sizes given, for installing: dicehop_icon FOLDER SIZE...
// writes FOLDER/SIZExSIZE/dicehop.png. The build runs it on SDL's offscreen driver: no display
// is needed, and the icon comes out the same on every machine.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/PngFile.h"
#include "app/icon/DieIcon.h"
#include "frontend/FrontendError.h"
#include "frontend/Window.h"

namespace {

int ParseSize(const std::string& text) {
  int size = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc{} || end != text.data() + text.size() || size < 16 || size > 1024) return 0;
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: dicehop_icon FOLDER SIZE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    for (int i = 2; i < argc; ++i) {
      const int size = ParseSize(argv[i]);
      if (size == 0) {
        std::cerr << "dicehop_icon: a size is a whole number from 16 to 1024, got \"" << argv[i] << "\"\n";
        return 2;
      }
      frontend::Window window(frontend::WindowOptions{size, size, false, "icon"});
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      std::filesystem::create_directories(folder / name);
      PngFile::Write((folder / name / "dicehop.png").string(), size, size, DieIcon::Render(size));
    }
  } catch (const std::exception& error) {
    std::cerr << "dicehop_icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
