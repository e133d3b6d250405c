/*
 * Reads a source tree as text, works out the layer at each end of every include it finds, and
 * reports includes that break the layer rules and game folders that include each other in a loop.
 * Read() fills the graph once, and the two report methods only look at it. Loops come from a
 * depth-first walk over folder-to-folder arrows, which keep pointers to the stored includes so
 * that a finding can quote the lines behind it.
 */
#include "layering/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoots[] = {"engine", "src", "assets", "frontend", "app"};
constexpr const char* kSdlOrGl = "SDL or GL";

bool IsSource(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" || extension == ".inl";
}

std::string_view FirstFolder(std::string_view path) { return path.substr(0, path.find('/')); }

bool HasFolder(std::string_view path) { return path.find('/') != std::string_view::npos; }

// The included name when the line is an #include; "" otherwise.
std::string IncludedName(std::string_view line) {
  // Blanks may stand before the #, after it and before the name, so a line like '  #  include
  // "a.h"' still gives a.h. Nothing is preprocessed: an include in an inactive #if branch counts
  // too.
  auto skipSpace = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpace();
  if (!line.starts_with('#')) return {};
  line.remove_prefix(1);
  skipSpace();
  if (!line.starts_with("include")) return {};
  line.remove_prefix(std::string_view("include").size());
  skipSpace();
  // This also passes over #include_next and names supplied by a macro.
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return {};
  const char close = line.front() == '"' ? '"' : '>';
  line.remove_prefix(1);
  const std::size_t end = line.find(close);
  return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

bool IsSdlOrGl(std::string_view target) {
  const std::string_view first = FirstFolder(target);
  return target.starts_with("SDL") || first == "GL" || first == "EGL" || first.starts_with("GLES");
}

bool IsGameFolder(std::string_view layer) { return layer.starts_with("src/"); }

// Call it only when IsGameFolder() holds: for plain "src", which is shorter than the prefix,
// substr would throw.
std::string Folder(std::string_view layer) { return std::string(layer.substr(std::string_view("src/").size())); }

using Arrows = std::map<std::string, std::map<std::string, std::vector<const IncludeGraph::Include*>>>;

// Tarjan's strongly connected components: the folders of one component all reach each other.
class LoopFinder {
 public:
  explicit LoopFinder(const Arrows& arrows) : arrows_(arrows) {}

  // Every set of two or more folders that include each other round a loop.
  std::vector<std::vector<std::string>> Find(const std::set<std::string>& folders) {
    for (const std::string& folder : folders) {
      if (!index_.contains(folder)) Visit(folder);
    }
    // The numbering stays filled after this, so a finder serves for one search.
    return std::move(loops_);
  }

 private:
  // Numbers folders in the order they are reached and tracks the lowest number each can get back
  // to. For core -> data -> level -> core the numbers are 0, 1 and 2; level sees core and drops to
  // 0, data takes that over, and core, still at its own number, closes the component.
  void Visit(const std::string& folder) {
    const int own = static_cast<int>(index_.size());
    index_[folder] = lowest_[folder] = own;
    stack_.push_back(folder);
    onStack_.insert(folder);
    if (const auto out = arrows_.find(folder); out != arrows_.end()) {
      for (const auto& [next, lines] : out->second) {
        if (!index_.contains(next)) {
          Visit(next);
          lowest_[folder] = std::min(lowest_[folder], lowest_[next]);
        } else if (onStack_.contains(next)) {
          // A folder off the stack belongs to a finished component and must not count. Otherwise
          // input, which only leads into the core loop, would take a lower number than its own and
          // never be closed.
          lowest_[folder] = std::min(lowest_[folder], index_[next]);
        }
      }
    }
    if (lowest_[folder] == own) TakeComponent(folder);
  }

  // Everything above root on the stack belongs to its component. The root must still be on the
  // stack, or the loop would run past its bottom.
  void TakeComponent(const std::string& root) {
    std::vector<std::string> component;
    std::string member;
    do {
      member = stack_.back();
      stack_.pop_back();
      onStack_.erase(member);
      component.push_back(member);
    } while (member != root);
    if (component.size() > 1) loops_.push_back(std::move(component));
  }

  const Arrows& arrows_;
  std::map<std::string, int> index_;
  std::map<std::string, int> lowest_;
  std::vector<std::string> stack_;
  std::set<std::string> onStack_;
  std::vector<std::vector<std::string>> loops_;
};

}  // namespace

IncludeGraph IncludeGraph::Read(const fs::path& root) {
  IncludeGraph graph;
  // Targets are written without src/, so these names are what lets LayerOfTarget() see that
  // "core/GEMP.h" points into the game.
  if (fs::is_directory(root / "src")) {
    for (const auto& entry : fs::directory_iterator(root / "src")) {
      if (entry.is_directory()) graph.gameFolders_.insert(entry.path().filename().string());
    }
  }
  for (const char* top : kRoots) {
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    // Directory order is the file system's; findings come out the same everywhere.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // Forward slashes on every platform, because the layer functions split on '/'.
      const std::string relative = file.lexically_relative(root).generic_string();
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);) {
        std::string target = IncludedName(line);
        if (!target.empty()) graph.includes_.push_back({relative, std::move(target)});
      }
    }
  }
  return graph;
}

std::string IncludeGraph::LayerOfFile(const std::string& file) const {
  const std::string_view top = FirstFolder(file);
  if (top == "src") {
    const std::string_view rest = std::string_view(file).substr(4);
    return HasFolder(rest) ? "src/" + std::string(FirstFolder(rest)) : "src";
  }
  if (top == "app" && std::string_view(file).starts_with("app/window/")) return "app/window";
  return std::string(top);
}

// SDL and GL are tested first because "SDL.h" has no folder and would otherwise pass as a
// neighbour. An empty result means the include is not judged at all.
std::string IncludeGraph::LayerOfTarget(const std::string& target) const {
  if (IsSdlOrGl(target)) return kSdlOrGl;
  if (!HasFolder(target)) return {};
  const std::string first(FirstFolder(target));
  if (first == "engine" || first == "assets" || first == "frontend" || first == "app") return first;
  if (gameFolders_.contains(first)) return "src/" + first;
  return {};
}

std::vector<std::string> IncludeGraph::ArrowsAgainstTheLayers() const {
  std::vector<std::string> found;
  for (const Include& include : includes_) {
    const std::string from = LayerOfFile(include.file);
    const std::string to = LayerOfTarget(include.target);
    if (to.empty()) continue;
    const char* rule = nullptr;
    // The first matching rule wins, so an engine file that includes SDL is reported once, under
    // this rule.
    if (to == kSdlOrGl && from != "frontend") {
      rule = "only the front end includes SDL or GL";
    } else if (from == "engine" && to != "engine" && to != kSdlOrGl) {
      rule = "the engine includes nothing above it";
    } else if (FirstFolder(include.file) == "src" && (to == "app" || to == "frontend")) {
      rule = "the game includes neither the app nor the front end";
    }
    if (rule) found.push_back(include.file + " includes " + include.target + ": " + rule);
  }
  return found;
}

std::vector<std::string> IncludeGraph::FolderCycles() const {
  // Which game folder includes which, and through which lines.
  Arrows arrows;
  for (const Include& include : includes_) {
    const std::string from = LayerOfFile(include.file);
    const std::string to = LayerOfTarget(include.target);
    // Includes within one folder are left out, so no folder loops with itself. The pointers stay
    // valid because includes_ does not change here.
    if (IsGameFolder(from) && IsGameFolder(to) && from != to) arrows[Folder(from)][Folder(to)].push_back(&include);
  }
  std::vector<std::string> found;
  for (std::vector<std::string>& loop : LoopFinder(arrows).Find(gameFolders_)) {
    std::sort(loop.begin(), loop.end());
    std::string line = "src folders include each other:";
    for (const std::string& folder : loop) line += " " + folder;
    for (const std::string& from : loop) {
      for (const std::string& to : loop) {
        // Members of a loop need not include each other directly; such pairs have no lines to
        // quote.
        const auto lines = arrows[from].find(to);
        if (lines == arrows[from].end()) continue;
        for (const Include* include : lines->second) line += "\n  " + include->file + " includes " + include->target;
      }
    }
    found.push_back(std::move(line));
  }
  std::sort(found.begin(), found.end());
  return found;
}
