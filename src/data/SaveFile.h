#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TextFile.h"

// Whole-file reads and crash-safe writes of the saved files, done by engine::TextFile; this adds
// the ".old" copy, the size limit and the game's error: SaveDataError naming the file and the reason.
class SaveFile {
 public:
  static constexpr std::string_view kTempSuffix = engine::TextFile::kTempSuffix;
  static constexpr std::string_view kOldSuffix = ".old";
  static constexpr std::string_view kBadSuffix = engine::TextFile::kSetAsideSuffix;
  // A saved record is a few kilobytes; anything far larger is damage, not progress.
  static constexpr std::size_t kMaxSize = 4 * 1024 * 1024;

  // nullopt when nothing is at the path. Throws when something is there but cannot be read as a
  // file of at most kMaxSize bytes.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // Writes "<file>.tmp" in the same folder and flushes it to disk, keeps the current file as
  // "<file>.old", renames the new one into place and flushes the folder. At every moment the path
  // holds a complete file, the old or the new. On failure the temporary file is removed and the
  // file and its ".old" copy are as they were. Contents larger than Read accepts are refused.
  static void Write(const std::filesystem::path& file, std::string_view contents);
  // Throws unless Read would accept a file of these contents.
  static void CheckSize(const std::filesystem::path& file, std::string_view contents);

  // Moves whatever is at the path to "<file>.bad" ("<file>.bad.2", ... when taken), so that a file
  // we cannot read is never overwritten. Returns the new path.
  static std::filesystem::path SetAside(const std::filesystem::path& file);

  static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
};
