/*
 * Turns each analytics call into a line of JSON and stores it in the file chosen at construction
 * or, without a data folder, in memory. The event methods only gather their own fields; Append
 * adds time and kind, serialises and picks the destination. Initialize has to run first, because
 * Append drops whatever arrives before it. Both destinations check kRotateBytes before a line is
 * added, and trouble is reported through WarnOnce instead of being thrown to the game.
 */
#include "services/AnalyticsLocalClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/Console.h"
#include "engine/platform/FileError.h"
#include "engine/platform/TextFile.h"
#include "progression/WallClock.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

}  // namespace

AnalyticsLocalClient::AnalyticsLocalClient(fs::path dataFolder) {
  // An empty file_ is the mark by which Append later chooses memory over disk.
  if (dataFolder.empty()) return;
  file_ = dataFolder / kFileName;
  rotatedFile_ = dataFolder / kRotatedFileName;
}

void AnalyticsLocalClient::Initialize() { initialized_ = true; }

void AnalyticsLocalClient::DesignEvent(std::string_view eventId, std::optional<float> value) {
  json fields = {{"eventId", eventId}};
  if (value) fields["value"] = *value;
  Append("design", std::move(fields));
}

void AnalyticsLocalClient::ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                            std::string_view progression02) {
  Append("progression",
         {{"status", NameOf(status)}, {"progression01", progression01}, {"progression02", progression02}});
}

void AnalyticsLocalClient::ResourceEvent(ResourceFlow flow, std::string_view currency, int amount,
                                         std::string_view itemType, std::string_view itemId) {
  Append("resource", {{"flow", NameOf(flow)},
                      {"currency", currency},
                      {"amount", amount},
                      {"itemType", itemType},
                      {"itemId", itemId}});
}

// An event before initialisation would be lost by a real service too; saying so once finds
// the caller that skipped it.
void AnalyticsLocalClient::Append(std::string_view kind, json fields) {
  if (!initialized_) {
    WarnOnce(fmt::format("analytics: {} event sent before initialisation was dropped", kind));
    return;
  }
  json line = {{"time", WallClock::Current().UnixSeconds()}, {"kind", kind}};
  // The merge overwrites equal keys, so an event field must not be called "time" or "kind".
  line.update(fields);
  // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8
  // where the default one would throw.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
  if (file_.empty()) {
    AppendToMemory(std::move(text));
  } else {
    AppendToFile(text + '\n');
  }
}

void AnalyticsLocalClient::AppendToMemory(std::string line) {
  // The extra byte stands for the line break the file would have, so both destinations count
  // alike.
  const std::size_t bytes = line.size() + 1;
  // With 1,048,000 bytes held, a 600-byte addition makes 1,048,600, over 1,048,576, so the old
  // lines are discarded without a rotated copy.
  if (memoryBytes_ > 0 && memoryBytes_ + bytes > kRotateBytes) {
    memoryLines_.clear();
    memoryBytes_ = 0;
  }
  memoryBytes_ += bytes;
  memoryLines_.push_back(std::move(line));
}

void AnalyticsLocalClient::AppendToFile(const std::string& line) {
  if (WouldPassLimit(line.size())) Rotate();
  try {
    engine::TextFile::Append(file_, line);
  } catch (const engine::FileError& error) {
    WarnOnce(
        fmt::format("analytics: cannot write {}: {} ({})", file_.string(), error.action(), error.code().message()));
  }
}

// A line longer than the limit on its own still goes into a fresh file rather than nowhere.
bool AnalyticsLocalClient::WouldPassLimit(std::size_t bytes) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file_, error);
  // A missing file sets error and so needs no rotation; reaching the limit exactly is still
  // allowed.
  return !error && size > 0 && size + bytes > kRotateBytes;
}

void AnalyticsLocalClient::Rotate() {
  std::error_code error;
  fs::rename(file_, rotatedFile_, error);
  // After a failed rename the caller still appends, so the old file grows past the limit.
  if (error) WarnOnce(fmt::format("analytics: cannot rotate {}: {}", file_.string(), error.message()));
}

void AnalyticsLocalClient::WarnOnce(const std::string& text) {
  // One flag serves all warnings: after a dropped event has been reported, a later write failure
  // stays silent.
  if (warned_) return;
  warned_ = true;
  engine::Console::Warning(text);
}
