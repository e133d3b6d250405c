#pragma once

#include <stdexcept>
#include <string>

// A configuration document that cannot be used. The message is one line,
// "<file>: <field or table>: <reason>", fit to print before exiting.
class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};
