#include "engine/platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/FileError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Test seams, not state: nullptr means the system's link(2) and fsync(2).
constinit TextFile::LinkCall replacedLink = nullptr;
constinit TextFile::SyncCall replacedSync = nullptr;

int Sync(int fd) { return replacedSync ? replacedSync(fd) : ::fsync(fd); }

[[noreturn]] void Fail(const char* action, const fs::path& file, int error) {
  throw FileError(action, file, std::error_code(error, std::generic_category()));
}

// lstat: a link is looked at, not followed. nullopt when nothing is there.
std::optional<struct stat> Inspect(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return info;
  if (errno == ENOENT) return std::nullopt;
  Fail("cannot inspect", path, errno);
}

bool IsFolder(const std::optional<struct stat>& info) { return info && S_ISDIR(info->st_mode); }

// Names we write through hold nothing of value: a leftover file or a planted link or FIFO is
// removed (which never touches what a link points to); a folder is moved aside with its contents.
void ClearTempName(const fs::path& temp) {
  const std::optional<struct stat> info = Inspect(temp);
  if (!info) return;
  if (S_ISDIR(info->st_mode)) {
    TextFile::SetAside(temp);
  } else if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    Fail("cannot remove", temp, errno);
  }
}

// O_EXCL with O_CREAT neither follows a link nor opens anything it did not just make.
void WriteNewFile(const fs::path& temp, std::string_view contents) {
  ClearTempName(temp);
  FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!fd.IsOpen()) Fail("cannot create", temp, errno);
  if (std::error_code error = fd.WriteAll(contents)) Fail("cannot write", temp, error.value());
  // Without the flush a crash soon after the rename can leave an empty file in place.
  if (Sync(fd.get()) != 0) Fail("cannot flush to disk", temp, errno);
  if (fd.Close() != 0) Fail("cannot close", temp, errno);
}

void MoveIntoPlace(const fs::path& from, const fs::path& to, const char* action) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail(action, to, errno);
}

void SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) Fail("cannot open the folder to flush it", folder, errno);
  if (Sync(fd.get()) != 0) Fail("cannot flush the folder to disk", folder, errno);
}

int Link(const char* existing, const char* newName) {
  return replacedLink ? replacedLink(existing, newName) : ::link(existing, newName);
}

// Gives the current file the name `previous` without ever leaving either name without a complete
// file: the copy is made under a temporary name and renamed over the older copy. A hard link costs
// nothing; where links are refused, for whatever reason, a copy serves.
void KeepPrevious(const fs::path& file, const fs::path& previous) {
  const std::optional<struct stat> info = Inspect(file);
  if (!info || !S_ISREG(info->st_mode)) return;
  if (IsFolder(Inspect(previous))) TextFile::SetAside(previous);
  const fs::path pending = TextFile::WithSuffix(previous, TextFile::kTempSuffix);
  ClearTempName(pending);
  try {
    if (Link(file.c_str(), pending.c_str()) != 0) {
      const std::optional<std::string> contents = TextFile::Read(file);
      WriteNewFile(pending, contents.value_or(std::string()));
    }
    MoveIntoPlace(pending, previous, "cannot keep the previous copy");
  } catch (...) {
    ::unlink(pending.c_str());
    throw;
  }
  // A rename between two names of one file does nothing; the spare name must not stay.
  ::unlink(pending.c_str());
}

}  // namespace

std::optional<std::string> TextFile::Read(const fs::path& file, std::size_t limit) {
  // Non-blocking so a FIFO planted at the path cannot hang the game; regular files ignore it.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", file, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", file, errno);
  if (S_ISDIR(info.st_mode)) Fail("cannot read", file, EISDIR);
  if (!S_ISREG(info.st_mode)) Fail("not a regular file", file, EINVAL);
  std::string text;
  if (std::error_code error = fd.ReadAll(text, limit)) Fail("cannot read", file, error.value());
  return text;
}

void TextFile::WriteAtomically(const fs::path& file, std::string_view contents) {
  WriteKeepingPrevious(file, contents, {});
}

void TextFile::WriteKeepingPrevious(const fs::path& file, std::string_view contents, std::string_view previousSuffix) {
  const fs::path temp = WithSuffix(file, kTempSuffix);
  try {
    WriteNewFile(temp, contents);
    if (!previousSuffix.empty()) KeepPrevious(file, WithSuffix(file, previousSuffix));
    MoveIntoPlace(temp, file, "cannot move the new file into place");
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(file);
}

fs::path TextFile::SetAside(const fs::path& file) {
  fs::path target = WithSuffix(file, kSetAsideSuffix);
  for (int copy = 2; Inspect(target); ++copy) target = WithSuffix(file, fmt::format("{}.{}", kSetAsideSuffix, copy));
  MoveIntoPlace(file, target, "cannot keep it aside");
  SyncFolder(file);
  return target;
}

void TextFile::Append(const fs::path& file, std::string_view contents) {
  FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!fd.IsOpen()) Fail("cannot open", file, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", file, errno);
  if (!S_ISREG(info.st_mode)) Fail("not a regular file", file, EINVAL);
  // Another name for the file may lie outside the folder; writing would change it there.
  if (info.st_nlink > 1) Fail("has other hard links", file, EMLINK);
  if (std::error_code error = fd.WriteAll(contents)) Fail("cannot write", file, error.value());
}

TextFile::LinkCall TextFile::ReplaceLinkForTests(LinkCall call) { return std::exchange(replacedLink, call); }

TextFile::SyncCall TextFile::ReplaceSyncForTests(SyncCall call) { return std::exchange(replacedSync, call); }

fs::path TextFile::WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

}  // namespace engine
