#pragma once

#include <string>

// A channel of the system's notification service; importance 4 is "high".
struct NotificationChannel {
  std::string Id;
  std::string Name;
  int Importance = 0;
  std::string Description;

  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};
