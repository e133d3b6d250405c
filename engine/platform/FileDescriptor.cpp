/*
 * Wraps close, read and write on a POSIX descriptor, looping because a single call may transfer
 * only part of the data.
 */
#include "engine/platform/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace engine {

int FileDescriptor::Close() {
  const int result = fd_ >= 0 ? ::close(fd_) : 0;
  // Cleared even if close failed, so the destructor cannot close a number that may since belong to
  // another file.
  fd_ = -1;
  return result;
}

std::error_code FileDescriptor::ReadAll(std::string& text, std::size_t limit) const {
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got == 0) return {};
    if (got < 0) {
      if (errno == EINTR) continue;
      return {errno, std::generic_category()};
    }
    text.append(buffer, static_cast<std::size_t>(got));
    // Checked after appending, so on this error text already holds the excess.
    if (text.size() > limit) return std::make_error_code(std::errc::file_too_large);
  }
}

std::error_code FileDescriptor::WriteAll(std::string_view contents) const {
  while (!contents.empty()) {
    const ssize_t put = ::write(fd_, contents.data(), contents.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return {errno, std::generic_category()};
    }
    contents.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

}  // namespace engine
