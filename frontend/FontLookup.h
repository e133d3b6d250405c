#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace frontend {

// Asks the system's font configuration for a TrueType file of a family; the nearest face it has
// when that family is missing. Empty where there is no font configuration, or nothing suits.
class FontLookup {
 public:
  static std::optional<std::filesystem::path> Find(const std::string& family, bool bold);
};

}  // namespace frontend
