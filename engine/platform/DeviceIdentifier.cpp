#include "engine/platform/DeviceIdentifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <random>

#include "engine/core/Console.h"
#include "engine/platform/TextFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Editors and shells add a line end; it is not part of the identifier.
std::string_view TrimLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Moves a file we cannot use out of the way before it is replaced. False when it stays in place,
// and then nothing may be written over it.
bool KeepAside(const fs::path& file, const std::string& problem) {
  try {
    Console::Warning(fmt::format("device id file {} is {}; kept aside as {} and replaced", file.string(), problem,
                                 TextFile::SetAside(file).string()));
    return true;
  } catch (const fs::filesystem_error& error) {
    Console::Warning(fmt::format("device id file {} is {} and cannot be kept aside ({}); a fresh id serves this run",
                                 file.string(), problem, error.code().message()));
    return false;
  }
}

// nullopt with a warning when the file is there but holds no usable identifier; `replaceable`
// turns false when that file could not be moved aside.
std::optional<std::string> ReadStored(const fs::path& file, bool& replaceable) {
  std::optional<std::string> text;
  try {
    text = TextFile::Read(file);
  } catch (const fs::filesystem_error& error) {
    replaceable = KeepAside(file, fmt::format("unreadable ({})", error.code().message()));
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  std::string_view stored = TrimLineEnd(*text);
  if (DeviceIdentifier::IsWellFormed(stored)) return std::string(stored);
  replaceable = KeepAside(file, "malformed");
  return std::nullopt;
}

void Store(const fs::path& file, const std::string& identifier) {
  try {
    TextFile::WriteAtomically(file, identifier + "\n");
  } catch (const fs::filesystem_error& error) {
    Console::Warning(fmt::format("device id not saved to {} ({}); it will change next run", file.string(),
                                 error.code().message()));
  }
}

}  // namespace

std::string DeviceIdentifier::LoadOrCreate(const fs::path& dataFolder) {
  fs::path file = dataFolder / kFileName;
  bool replaceable = true;
  if (auto stored = ReadStored(file, replaceable)) return *stored;
  std::string identifier = Generate();
  if (replaceable) Store(file, identifier);
  return identifier;
}

std::string DeviceIdentifier::Generate() {
  std::random_device device;
  std::string identifier;
  // Each 32-bit draw is padded to 8 digits, so four draws give exactly 32 characters. Unpadded, a
  // draw of 255 would add two digits and the total could overshoot kLength.
  identifier.reserve(kLength);
  while (identifier.size() < kLength) identifier += fmt::format("{:08x}", device());
  return identifier;
}

bool DeviceIdentifier::IsWellFormed(std::string_view text) {
  // Uppercase digits are refused, in line with what Generate writes.
  auto isLowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return text.size() == kLength && std::all_of(text.begin(), text.end(), isLowerHex);
}

}  // namespace engine
