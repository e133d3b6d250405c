#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "services/AnalyticsClient.h"

// Keeps every event on this machine: one JSON object a line in "analytics.jsonl" in the data
// folder, {"time": unix seconds, "kind": "design"|"progression"|"resource", ...}. A file that
// would pass 1 MiB becomes "analytics.1.jsonl" (replacing the older one) and a fresh file starts.
// Without a data folder the lines stay in memory, under the same limit.
class AnalyticsLocalClient : public AnalyticsClient {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::size_t kRotateBytes = 1024 * 1024;

  explicit AnalyticsLocalClient(std::filesystem::path dataFolder);

  void Initialize() override;
  void DesignEvent(std::string_view eventId, std::optional<float> value) override;
  void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                        std::string_view progression02) override;
  void ResourceEvent(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                     std::string_view itemId) override;

  // The lines kept when there is no data folder, each without its line break.
  const std::vector<std::string>& memoryLines() const { return memoryLines_; }

 private:
  void Append(std::string_view kind, nlohmann::json fields);
  void AppendToMemory(std::string line);
  void AppendToFile(const std::string& line);
  bool WouldPassLimit(std::size_t bytes) const;
  void Rotate();
  void WarnOnce(const std::string& text);

  std::filesystem::path file_;
  std::filesystem::path rotatedFile_;
  std::vector<std::string> memoryLines_;
  std::size_t memoryBytes_ = 0;
  bool initialized_ = false;
  bool warned_ = false;
};
