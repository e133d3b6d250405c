/*
 * Reads and replaces whole files through POSIX calls, reporting failures as SaveDataError with the
 * path and a reason. A write fills a temporary sibling, gives the current file a second name,
 * renames the new one over the path and then flushes the folder. Each step relies on the one
 * before it, so the order must stay. No state is kept between calls, but two writes to one path
 * would share the same temporary name and must not overlap.
 */
#include "data/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "data/SaveDataError.h"
#include "engine/platform/FileDescriptor.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSetAsideCopies = 100;

[[noreturn]] void Fail(std::string_view what, const fs::path& file, int error) {
  throw SaveDataError(fmt::format("{}: {}: {}", file.string(), what, std::strerror(error)));
}

// lstat does not follow links, so a dangling symbolic link still counts as a taken name.
bool Exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::optional<std::string> SaveFile::Read(const fs::path& file) {
  // Non-blocking so that a FIFO planted at the path cannot hang the game; files ignore the flag.
  engine::FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) {
    // Only a missing path means "nothing saved"; a permission error, for example, throws instead
    // of looking like a fresh start.
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", file, errno);
  }
  struct stat info {};
  // Inspecting the open descriptor rather than the path guarantees that the file checked is the
  // file read.
  if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", file, errno);
  // A read-only open succeeds on a folder, so it has to be refused here.
  if (S_ISDIR(info.st_mode)) Fail("cannot read", file, EISDIR);
  if (!S_ISREG(info.st_mode)) throw SaveDataError(fmt::format("{}: not a regular file", file.string()));
  std::string text;
  if (std::error_code error = fd.ReadAll(text, kMaxSize)) {
    if (error == std::errc::file_too_large) {
      throw SaveDataError(fmt::format("{}: larger than {} bytes", file.string(), kMaxSize));
    }
    Fail("cannot read", file, error.value());
  }
  return text;
}

void SaveFile::Write(const fs::path& file, std::string_view contents) {
  const fs::path temp = WithSuffix(file, kTempSuffix);
  try {
    WriteTemp(temp, contents);
    // Runs once the new contents are on disk, so a full disk fails before the ".old" copy is
    // touched.
    KeepPrevious(file);
    if (::rename(temp.c_str(), file.c_str()) != 0) Fail("cannot move the new file into place", file, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // Outside the try block because the rename has used up the temporary name and nothing is left to
  // unlink.
  SyncFolder(file);
}

fs::path SaveFile::SetAside(const fs::path& file) {
  fs::path target = WithSuffix(file, kBadSuffix);
  // Tries ".bad", then ".bad.2" up to ".bad.100"; with all 100 names taken, copy reaches 101 and
  // the call throws.
  for (int copy = 2; Exists(target); ++copy) {
    if (copy > kMaxSetAsideCopies) {
      throw SaveDataError(fmt::format("{}: cannot keep it aside: {} copies are kept already", file.string(),
                                      kMaxSetAsideCopies));
    }
    target = WithSuffix(file, fmt::format("{}.{}", kBadSuffix, copy));
  }
  if (::rename(file.c_str(), target.c_str()) != 0) Fail("cannot keep it aside", file, errno);
  SyncFolder(file);
  return target;
}

fs::path SaveFile::WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  // Appends to the name without a separator, so "a.json" becomes "a.json.tmp" in the same folder,
  // where a rename can replace the file in one step.
  result += std::string(suffix);
  return result;
}

void SaveFile::WriteTemp(const fs::path& temp, std::string_view contents) {
  engine::FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!fd.IsOpen()) Fail("cannot create", temp, errno);
  if (std::error_code error = fd.WriteAll(contents)) Fail("cannot write", temp, error.value());
  // Without the flush a crash soon after the rename can leave an empty file in place.
  if (::fsync(fd.get()) != 0) Fail("cannot flush to disk", temp, errno);
  // Closed by hand because close can report a late write error, which must stop the rename.
  if (fd.Close() != 0) Fail("cannot close", temp, errno);
}

// A second name for the current file: unlike a rename it never leaves the path empty. A folder
// without hard links gets a rename, and a crash right then leaves only the ".old" copy, which the
// loader falls back on.
void SaveFile::KeepPrevious(const fs::path& file) {
  const fs::path old = WithSuffix(file, kOldSuffix);
  if (!Exists(file)) return;
  // link refuses an existing target, so the older copy goes first; on the second save there is
  // none yet.
  if (::unlink(old.c_str()) != 0 && errno != ENOENT) Fail("cannot replace the previous copy", old, errno);
  if (::link(file.c_str(), old.c_str()) == 0) return;
  const int error = errno;
  if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS) {
    Fail("cannot keep the previous copy", old, error);
  }
  if (::rename(file.c_str(), old.c_str()) != 0) Fail("cannot keep the previous copy", old, errno);
}

void SaveFile::SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  engine::FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) Fail("cannot open the folder to flush it", folder, errno);
  if (::fsync(fd.get()) != 0) Fail("cannot flush the folder to disk", folder, errno);
}
