#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A stable identifier for this installation: 32 lowercase hex characters kept in the data folder.
class DeviceIdentifier {
 public:
  static constexpr std::string_view kFileName = "device-id";
  static constexpr std::size_t kLength = 32;

  // The identifier stored in <dataFolder>/device-id. Made and stored when absent; a malformed or
  // unreadable file is kept aside as "device-id.bad" and replaced, with a warning. When it cannot be
  // stored (or kept aside), a warning is logged and the fresh identifier serves this run only.
  static std::string LoadOrCreate(const std::filesystem::path& dataFolder);
  // 128 bits from the operating system's random source, never from the game's seedable Random:
  // a seeded run must not hand every player the same identifier, nor shift the game's rolls.
  static std::string Generate();
  static bool IsWellFormed(std::string_view text);
};

}  // namespace engine
