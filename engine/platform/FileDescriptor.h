#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// An open POSIX file descriptor, closed on every way out so an exception never leaks it.
// Reads and writes retry interrupted calls; they report the failing call's error, and the
// caller words it with the file's name.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  bool IsOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // The result of close(2); 0 when nothing was open.
  int Close();

  // Reads to the end into `text`; std::errc::file_too_large once more than `limit` bytes came.
  std::error_code ReadAll(std::string& text, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
  std::error_code WriteAll(std::string_view contents) const;

 private:
  int fd_;
};

}  // namespace engine
