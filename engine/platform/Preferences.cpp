/*
 * Keeps preferences as one JSON object in memory and mirrors it to a file. Getters look a key up
 * through Find and check its kind; setters go through Store, which saves only when something
 * changed. An empty file_ means memory only, whether from InMemory or because an unusable file
 * could not be moved away.
 */
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/platform/TextFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Hand-edited files can hold integers outside int's range; those read as the wrong kind.
std::optional<int> AsInt(const json& value) {
  // Unsigned comes first because is_number_integer() is true for it too, and reading a huge
  // unsigned as int64 would wrap. 3000000000 exceeds 2147483647 and gives nullopt; -5 takes the
  // signed branch.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  return std::nullopt;
}

// json's operator== calls 1 and 1.0 equal; a change of kind must still be written.
bool SameValue(const json& a, const json& b) { return a.type() == b.type() && a == b; }

}  // namespace

Preferences::Preferences(const fs::path& dataFolder) : file_(dataFolder / kFileName) { Load(); }

Preferences Preferences::InMemory() { return Preferences(); }

void Preferences::Load() {
  std::optional<std::string> text;
  try {
    text = TextFile::Read(file_);
  } catch (const fs::filesystem_error& error) {
    Quarantine(error.code().message());
    return;
  }
  // No text is not an error: the store stays empty and nothing is quarantined.
  if (!text) return;
  json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return Quarantine("not valid JSON");
  // values_ must stay an object, since lookups and inserts by key rely on it.
  if (!parsed.is_object()) return Quarantine("not a JSON object");
  values_ = std::move(parsed);
}

void Preferences::Quarantine(const std::string& reason) {
  std::string outcome;
  bool keptAside = true;
  try {
    outcome = fmt::format("moved it to {}", TextFile::SetAside(file_).string());
  } catch (const fs::filesystem_error& error) {
    outcome = fmt::format("could not move it aside ({}), so nothing is saved this run", error.code().message());
    keptAside = false;
  }
  Console::Warning(fmt::format("preferences file {} is unusable ({}); {}; starting with empty preferences",
                               file_.string(), reason, outcome));
  // Writing would replace the only copy: this run keeps its preferences in memory instead.
  if (!keptAside) file_.clear();
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
  if (values_.empty()) return;
  values_ = json::object();
  Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const json* value = Find(key);
  return value ? AsInt(*value).value_or(defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const json* value = Find(key);
  // An integer is not converted: a key set with SetInt(3) gives the default here. 3.0f is written
  // as 3.0, so it is still a float after a reload.
  return value && value->is_number_float() ? static_cast<float>(value->get<double>()) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, json(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Console::Warning(fmt::format("preferences: refused non-finite value for \"{}\"", key));
    return;
  }
  // Widening to double is exact, so GetFloat narrows back to the same float.
  Store(key, json(static_cast<double>(value)));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, json(std::string(value))); }

bool Preferences::Save() {
  if (file_.empty()) return true;
  try {
    // With replace, dump() substitutes bad UTF-8 instead of throwing json's own exception, which
    // the catch below would not take.
    TextFile::WriteAtomically(file_, values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    return true;
  } catch (const fs::filesystem_error& error) {
    Console::Warning(fmt::format("preferences not saved to {}: {}", file_.string(), error.code().message()));
    return false;
  }
}

// The pointer goes into values_, so it is good only until that entry is erased or values_ is
// replaced.
const json* Preferences::Find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &*found;
}

void Preferences::Store(std::string_view key, json value) {
  // A new key gets a null slot here, whose type differs from that of any value the setters pass,
  // so it counts as a change.
  json& slot = values_[std::string(key)];
  if (SameValue(slot, value)) return;
  slot = std::move(value);
  Save();
}

}  // namespace engine
