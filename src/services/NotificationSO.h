#pragma once

#include <cstdint>
#include <string>

// A reminder asset: what to show and how long after the player leaves. SubTitle, CategoryId
// and RepeatType are kept for the assets' sake and change nothing.
struct NotificationSO {
  enum class NotificationRepeat : std::int32_t { None = 0, EveryMinute = 1 };

  std::string Title = "Demo Repeat Notification";
  std::string SubTitle = "Demo Repeat Notification Subtitle";
  std::string Message = "Demo repeat notification message";
  std::string CategoryId;
  int DelayHours = 0;
  int DelayMinutes = 0;
  int DelaySeconds = 25;
  NotificationRepeat RepeatType = NotificationRepeat::EveryMinute;
};
