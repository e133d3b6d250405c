#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/LocalNotification.h"
#include "services/NotificationChannel.h"

// The desktop's stand-in for the system's local notification service. Its state (the channels
// and every notification handed over, with its channel) lives in "notifications.json" in the
// data folder, rewritten atomically on every change, so it survives the game. A notification
// counts as displayed once its fire time has passed. Without a data folder it stays in memory.
class LocalNotificationService {
 public:
  static constexpr std::string_view kFileName = "notifications.json";

  struct Scheduled {
    std::string Channel;
    LocalNotification Notification;

    friend bool operator==(const Scheduled&, const Scheduled&) = default;
  };

  // Reads the file; one that cannot be used is kept aside as "notifications.json.bad" and replaced
  // by a fresh state at once.
  explicit LocalNotificationService(std::filesystem::path dataFolder);

  // A channel of the same id is replaced.
  void RegisterChannel(const NotificationChannel& channel);
  // Dropped with a warning when no such channel was registered, as the system would.
  void SendNotification(const LocalNotification& notification, std::string_view channelId);
  void CancelAllDisplayedNotifications();
  void CancelAllScheduledNotifications();

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // Everything handed over and not cancelled, displayed or still to come, in the order sent.
  const std::vector<Scheduled>& notifications() const { return notifications_; }

 private:
  bool HasChannel(std::string_view channelId) const;
  void CancelWhere(bool displayed);
  void Load();
  void KeepAside(const std::string& problem);
  void Save() const;

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> notifications_;
};
