/*
 * Wraps engine::TextFile for saved files, so that callers meet a SaveDataError where the engine
 * throws a FileError. Reading, writing and setting aside share one translation, Reworded, and both
 * reading and writing hold to kMaxSize.
 */
#include "data/SaveFile.h"

#include <fmt/format.h>

#include "data/SaveDataError.h"
#include "engine/platform/FileError.h"
#include "engine/platform/TextFile.h"

namespace {

namespace fs = std::filesystem;

SaveDataError Reworded(const engine::FileError& error) {
  // The size limit gets its own wording because the system's message would not tell the limit.
  if (error.code() == std::errc::file_too_large) {
    return SaveDataError(fmt::format("{}: larger than {} bytes", error.path1().string(), SaveFile::kMaxSize));
  }
  return SaveDataError(fmt::format("{}: {}: {}", error.path1().string(), error.action(), error.code().message()));
}

}  // namespace

std::optional<std::string> SaveFile::Read(const fs::path& file) {
  try {
    return engine::TextFile::Read(file, kMaxSize);
  } catch (const engine::FileError& error) {
    throw Reworded(error);
  }
}

void SaveFile::Write(const fs::path& file, std::string_view contents) {
  // Runs before the disk is touched, so refused contents leave the existing file alone.
  CheckSize(file, contents);
  try {
    engine::TextFile::WriteKeepingPrevious(file, contents, kOldSuffix);
  } catch (const engine::FileError& error) {
    throw Reworded(error);
  }
}

void SaveFile::CheckSize(const fs::path& file, std::string_view contents) {
  // The limit itself is allowed: 4194304 bytes pass, 4194305 throw.
  if (contents.size() <= kMaxSize) return;
  throw SaveDataError(fmt::format("{}: refused: {} bytes is more than the {} the game reads back", file.string(),
                                  contents.size(), kMaxSize));
}

fs::path SaveFile::SetAside(const fs::path& file) {
  try {
    return engine::TextFile::SetAside(file);
  } catch (const engine::FileError& error) {
    throw Reworded(error);
  }
}

fs::path SaveFile::WithSuffix(const fs::path& file, std::string_view suffix) {
  return engine::TextFile::WithSuffix(file, suffix);
}
