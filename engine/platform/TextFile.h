#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes for the small files kept in the data folder.
// Failures throw std::filesystem::filesystem_error carrying the path and the reason.
class TextFile {
 public:
  // nullopt when nothing is there; throws when something is there but cannot be read as a file.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Writes "<file>.tmp" beside the target, syncs it and renames it over the target, so a reader
  // (or the next run after a crash) sees either the old contents or the new, never a torn file.
  static void WriteAtomically(const std::filesystem::path& file, std::string_view contents);
};

}  // namespace engine
