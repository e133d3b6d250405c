/*
 * Turns the application's pauses into calls on a notification executer created in Awake. A pause
 * clears the old reminders, prepares the configured ones in order and then completes the
 * scheduling. A return only clears, and so does a pause while an advertisement is showing.
 */
#include "services/NotificationManager.h"

#include <filesystem>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "services/ADManager.h"
#include "services/AndroidNotificationSheduler.h"

NotificationManager::NotificationManager() : WatchingAdvertisement(&ADManager::WatchingNow) {}

// One frame after creation the channel exists and the reminders of the last visit are gone.
void NotificationManager::Awake() {
  const engine::Platform* platform = scene().platform();
  std::filesystem::path dataFolder = platform ? platform->persistentDataPath() : std::filesystem::path();
  _notificationExecuter = std::make_unique<AndroidNotificationSheduler>(std::move(dataFolder));
  StartRoutine(_notificationExecuter->Init([this] { _notificationExecuter->CloseAllLocalNotifications(); }));
}

void NotificationManager::SheduleNotifications() {
  _notificationExecuter->CloseAllLocalNotifications();
  for (const NotificationSO& notification : GameExitNotifications) {
    _notificationExecuter->SheduleLocalNotification(notification);
  }
}

void NotificationManager::OnApplicationPause(bool pause) {
  // The executer is null until Awake has run, and a pause that comes earlier has nothing to
  // schedule with or to clear.
  if (!_notificationExecuter) return;
  if (pause && !IsWatchingAdvertisement()) {
    SheduleNotifications();
    _notificationExecuter->CompleteSheduling();
  } else {
    _notificationExecuter->CloseAllLocalNotifications();
  }
}
