#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "services/INotification.h"
#include "services/LocalNotification.h"
#include "services/LocalNotificationService.h"
#include "services/NotificationChannel.h"

// Prepares reminders from notification assets and hands them to the local notification
// service on one channel. Fire times come from WallClock::Current().
class AndroidNotificationSheduler : public INotification {
 public:
  static constexpr std::string_view kChannelId = "channel_id";
  static constexpr std::string_view kSmallIcon = "icon_0";
  static constexpr engine::Color kAccentColor{0.0f, 0.87f, 0.37f, 1.0f};
  static NotificationChannel DefaultChannel();

  // The service keeps its state in the data folder, or in memory when it is empty.
  explicit AndroidNotificationSheduler(std::filesystem::path dataFolder);

  void SheduleLocalNotification(const NotificationSO& notification) override;
  void CloseAllLocalNotifications() override;
  // Registers the channel, waits one frame, then calls `callback`.
  engine::Routine Init(std::function<void()> callback) override;
  void CompleteSheduling() override;

  const LocalNotificationService& service() const { return service_; }
  const std::vector<LocalNotification>& prepared() const { return _notifications; }

 private:
  LocalNotificationService service_;
  std::vector<LocalNotification> _notifications;
};
