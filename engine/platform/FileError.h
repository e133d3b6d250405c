#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// A file operation that failed: what was being done ("cannot create", "not a regular file", ...),
// with which path, and the system's reason. Callers that only want the path and the reason can
// catch it as the std::filesystem::filesystem_error it is.
class FileError : public std::filesystem::filesystem_error {
 public:
  FileError(const std::string& action, const std::filesystem::path& file, std::error_code reason)
      : std::filesystem::filesystem_error(action, file, reason), action_(action) {}

  const std::string& action() const { return action_; }

 private:
  std::string action_;
};

}  // namespace engine
