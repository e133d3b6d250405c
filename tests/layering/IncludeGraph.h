#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The #include lines of the source tree (engine/, src/, assets/, frontend/, app/), and the arrows
// among them that go against the layers: what the engine, the game and the front end may include,
// and the game folders that include each other, directly or round a longer loop.
class IncludeGraph {
 public:
  struct Include {
    std::string file;    // relative to the root: "src/game/GameManager.cpp"
    std::string target;  // as written: "level/LevelGenerator.h", "SDL.h"
  };

  static IncludeGraph Read(const std::filesystem::path& root);

  const std::vector<Include>& includes() const { return includes_; }
  // One line per include that breaks a layer rule, naming the file and what it includes.
  std::vector<std::string> ArrowsAgainstTheLayers() const;
  // One line per set of src/ folders that include each other, naming every include between them.
  std::vector<std::string> FolderCycles() const;

 private:
  // "engine", "src/core", "assets", "frontend", "app/window", "app", or "" for the files' own
  // neighbours and libraries; "SDL or GL" for the window and graphics headers.
  std::string LayerOfFile(const std::string& file) const;
  std::string LayerOfTarget(const std::string& target) const;

  std::set<std::string> gameFolders_;
  std::vector<Include> includes_;
};
