#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The analytics service as the game sees it: initialise once, then design, progression and
// resource events. The service's own failures never reach the caller.
class AnalyticsClient {
 public:
  enum class ProgressionStatus : std::int32_t { Start = 0, Complete = 1, Fail = 2 };
  enum class ResourceFlow : std::int32_t { Source = 0, Sink = 1 };

  virtual ~AnalyticsClient() = default;

  virtual void Initialize() = 0;
  // eventId is colon-separated parts, "UIClicks:Settings:Click".
  virtual void DesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                std::string_view progression02) = 0;
  virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                             std::string_view itemId) = 0;

  static std::string_view NameOf(ProgressionStatus status);
  static std::string_view NameOf(ResourceFlow flow);

 protected:
  AnalyticsClient() = default;
  AnalyticsClient(const AnalyticsClient&) = default;
  AnalyticsClient& operator=(const AnalyticsClient&) = default;
};
