#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AnalyticsClient.h"

// Writes every call as one line of text, so a test compares what reached the service at a glance:
// "design UIClicks:Settings:Click", "design Unlock:Locations 3", "progression complete A Level_2",
// "resource sink Money 40 Upgrade LevelUpRate".
class AnalyticsRecordingClient : public AnalyticsClient {
 public:
  void Initialize() override { calls.push_back("initialize"); }

  void DesignEvent(std::string_view eventId, std::optional<float> value) override {
    calls.push_back(value ? fmt::format("design {} {}", eventId, *value) : fmt::format("design {}", eventId));
  }

  void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                        std::string_view progression02) override {
    calls.push_back(fmt::format("progression {} {} {}", NameOf(status), progression01, progression02));
  }

  void ResourceEvent(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                     std::string_view itemId) override {
    calls.push_back(fmt::format("resource {} {} {} {} {}", NameOf(flow), currency, amount, itemType, itemId));
  }

  std::vector<std::string> calls;
};
