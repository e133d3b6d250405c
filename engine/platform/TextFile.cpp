/*
 * Reads and writes whole files through POSIX calls, turning failures into filesystem_error by way
 * of Fail. A write goes to a temporary file first; the rename over the target comes only after
 * write, sync and close have all succeeded, so a failure before it leaves the target untouched.
 */
#include "engine/platform/TextFile.h"

#include "engine/platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

void WriteAndSync(const fs::path& temp, std::string_view contents) {
  FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.IsOpen()) Fail("cannot create", temp, errno);
  if (std::error_code error = fd.WriteAll(contents)) Fail("cannot write", temp, error.value());
  // Without the sync a crash right after the rename can leave an empty file behind.
  if (::fsync(fd.get()) != 0) Fail("cannot sync", temp, errno);
  // Closing can still report a write error, so it is checked before the rename.
  if (fd.Close() != 0) Fail("cannot close", temp, errno);
}

}  // namespace

std::optional<std::string> TextFile::Read(const fs::path& file) {
  // Non-blocking so a FIFO planted at the path cannot hang the game; regular files ignore it.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", file, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", file, errno);
  // Opening a directory read-only succeeds, so the kind is checked on the open descriptor before
  // reading.
  if (!S_ISREG(info.st_mode)) Fail("not a regular file", file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  std::string text;
  if (std::error_code error = fd.ReadAll(text)) Fail("cannot read", file, error.value());
  return text;
}

void TextFile::WriteAtomically(const fs::path& file, std::string_view contents) {
  fs::path temp = file;
  temp += ".tmp";
  try {
    WriteAndSync(temp, contents);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    int error = errno;
    ::unlink(temp.c_str());
    Fail("cannot replace", file, error);
  }
}

}  // namespace engine
