/*
 * Turns an explicit folder or the environment into an absolute path to an existing directory.
 * Resolve chooses the path and Prepare makes it absolute and creates it if needed, with failures
 * reported as DataFolder::Error.
 */
#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "dicehop";

// Relative values are ignored, as the base directory convention asks.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

[[noreturn]] void Fail(const fs::path& folder, const std::string& reason) {
  throw DataFolder::Error(fmt::format("data folder {}: {}", folder.string(), reason));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  // A relative XDG_DATA_HOME is treated as unset here, so the choice falls to HOME rather than
  // failing.
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / kAppFolder;
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / kAppFolder;
  throw Error("no data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path; pass --data-dir");
}

fs::path DataFolder::Resolve(const fs::path& explicitFolder) {
  return Prepare(explicitFolder.empty() ? DefaultPath() : explicitFolder);
}

fs::path DataFolder::Prepare(const fs::path& folder) {
  if (folder.empty()) throw Error("data folder: no path given");
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  if (error) Fail(folder, error.message());
  fs::file_status status = fs::status(absolute, error);
  // The error from status is not examined: a missing path is the normal case and goes on to
  // create_directories, which sets error anew. Symbolic links are followed, so a link to a
  // directory is accepted.
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) Fail(absolute, "exists and is not a directory");
    return absolute;
  }
  fs::create_directories(absolute, error);
  if (error) Fail(absolute, fmt::format("cannot be created: {}", error.message()));
  return absolute;
}

}  // namespace engine
