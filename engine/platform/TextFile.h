#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes for the small files kept in the data folder.
// Failures throw FileError (a std::filesystem::filesystem_error) carrying the path and the reason.
// Nothing here writes through a link or waits on a FIFO planted in the folder.
class TextFile {
 public:
  static constexpr std::string_view kTempSuffix = ".tmp";
  static constexpr std::string_view kSetAsideSuffix = ".bad";

  // nullopt when nothing is there; throws when something is there but is no regular file, cannot
  // be read or holds more than `limit` bytes (the reason is then std::errc::file_too_large).
  static std::optional<std::string> Read(const std::filesystem::path& file,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());
  // Writes "<file>.tmp" beside the target, syncs it, renames it over the target and syncs the
  // folder, so a reader (or the next run after a crash) sees either the old contents or the new,
  // never a torn file. The temporary file is always made anew: whatever stands at its name is
  // removed, or moved aside when it is a folder.
  static void WriteAtomically(const std::filesystem::path& file, std::string_view contents);
  // As WriteAtomically, and the file being replaced stays as "<file><previousSuffix>": a second
  // name for it, or a copy where the file system refuses hard links. A folder at that name is
  // moved aside. On failure the file and its previous copy are as they were.
  static void WriteKeepingPrevious(const std::filesystem::path& file, std::string_view contents,
                                   std::string_view previousSuffix);
  // Moves whatever is at the path to "<file>.bad" ("<file>.bad.2", ... when taken), so that a file
  // that cannot be used is never overwritten. Returns the new path.
  static std::filesystem::path SetAside(const std::filesystem::path& file);
  // Appends to the file, creating it. Refuses a symbolic link, a file with other hard links and
  // anything that is not a regular file, without blocking on a FIFO.
  static void Append(const std::filesystem::path& file, std::string_view contents);

  // Tests stand in for link(2) to play a file system that refuses hard links. nullptr puts the
  // system's call back. Returns the one replaced.
  using LinkCall = int (*)(const char* existing, const char* newName);
  static LinkCall ReplaceLinkForTests(LinkCall call);
  // Tests stand in for fsync(2) to see what is flushed. nullptr puts the system's call back.
  using SyncCall = int (*)(int fd);
  static SyncCall ReplaceSyncForTests(SyncCall call);

  static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
};

}  // namespace engine
