#include "engine/platform/TextFile.h"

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

// Closes on every path out, so an exception never leaks the descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  int Close() {
    int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::string ReadAll(int fd, const fs::path& file) {
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return text;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", file, errno);
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

void WriteAll(int fd, std::string_view contents, const fs::path& file) {
  while (!contents.empty()) {
    ssize_t put = ::write(fd, contents.data(), contents.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", file, errno);
    }
    contents.remove_prefix(static_cast<std::size_t>(put));
  }
}

void WriteAndSync(const fs::path& temp, std::string_view contents) {
  Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) Fail("cannot create", temp, errno);
  WriteAll(fd.get(), contents, temp);
  // Without the sync a crash right after the rename can leave an empty file behind.
  if (::fsync(fd.get()) != 0) Fail("cannot sync", temp, errno);
  if (fd.Close() != 0) Fail("cannot close", temp, errno);
}

}  // namespace

std::optional<std::string> TextFile::Read(const fs::path& file) {
  // Non-blocking so a FIFO planted at the path cannot hang the game; regular files ignore it.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", file, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) Fail("cannot inspect", file, errno);
  if (!S_ISREG(info.st_mode)) Fail("not a regular file", file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  return ReadAll(fd.get(), file);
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
    int error = errno;
    ::unlink(temp.c_str());
    Fail("cannot replace", file, error);
  }
}

}  // namespace engine
