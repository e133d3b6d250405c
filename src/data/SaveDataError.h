#pragma once

#include <stdexcept>
#include <string>

// A saved file that cannot be read or written. The message is one line that names the file (when
// there is one) and the reason, fit for the log.
class SaveDataError : public std::runtime_error {
 public:
  explicit SaveDataError(const std::string& message) : std::runtime_error(message) {}
};
