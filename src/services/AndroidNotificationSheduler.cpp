/*
 * Gathers notifications and passes them to the local notification service in one batch.
 * SheduleLocalNotification turns an asset into a record with an absolute fire time, and
 * CompleteSheduling sends the records on the channel that Init registers.
 */
#include "services/AndroidNotificationSheduler.h"

#include <cstdint>
#include <utility>

#include "progression/WallClock.h"
#include "services/NotificationSO.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;

// One hour, 30 minutes and 15 seconds give 3600 + 1800 + 15 = 5415 seconds.
std::int64_t DelayOf(const NotificationSO& notification) {
  return notification.DelayHours * kSecondsPerHour + notification.DelayMinutes * kSecondsPerMinute +
         notification.DelaySeconds;
}

}  // namespace

NotificationChannel AndroidNotificationSheduler::DefaultChannel() {
  return {std::string(kChannelId), "Default Channel", 4, "Generic notifications"};
}

AndroidNotificationSheduler::AndroidNotificationSheduler(std::filesystem::path dataFolder)
    : service_(std::move(dataFolder)) {}

void AndroidNotificationSheduler::SheduleLocalNotification(const NotificationSO& notification) {
  // The fire time is fixed here, counted from this call, so a late CompleteSheduling does not push
  // it back.
  _notifications.push_back({notification.Title, notification.Message, std::string(kSmallIcon), kAccentColor,
                            WallClock::Current().UnixSeconds() + DelayOf(notification)});
}

// Leaves _notifications alone: entries prepared but not yet sent still go out with the next
// CompleteSheduling.
void AndroidNotificationSheduler::CloseAllLocalNotifications() {
  service_.CancelAllDisplayedNotifications();
  service_.CancelAllScheduledNotifications();
}

engine::Routine AndroidNotificationSheduler::Init(std::function<void()> callback) {
  service_.RegisterChannel(DefaultChannel());
  co_await engine::NextFrame{};
  if (callback) callback();
}

void AndroidNotificationSheduler::CompleteSheduling() {
  for (const LocalNotification& notification : _notifications) service_.SendNotification(notification, kChannelId);
  // Without this, a second call would send the same notifications again.
  _notifications.clear();
}
