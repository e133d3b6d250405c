#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "services/INotification.h"
#include "services/NotificationSO.h"

// Reminds the player to come back: the reminders are set when the game goes to the background
// and cancelled when it returns, so at most one set exists, timed from the latest departure.
class NotificationManager : public engine::Component {
 public:
  // Set in the scene.
  std::vector<NotificationSO> GameExitNotifications;
  // Whether an advertisement is on screen: leaving for one is no departure. Tests put their
  // own in; unset reads as false.
  std::function<bool()> WatchingAdvertisement;

  // Reads the advertising manager's WatchingNow.
  NotificationManager();

  // Cancels what is left, then prepares every reminder of GameExitNotifications in order.
  void SheduleNotifications();

  INotification* notificationExecuter() const { return _notificationExecuter.get(); }

 protected:
  void Awake() override;
  void OnApplicationPause(bool pause) override;

 private:
  bool IsWatchingAdvertisement() const { return WatchingAdvertisement && WatchingAdvertisement(); }

  std::unique_ptr<INotification> _notificationExecuter;
};
