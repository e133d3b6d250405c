#pragma once

#include <functional>

#include "engine/routine/Routine.h"

struct NotificationSO;

// What the notification manager asks of the platform's scheduler.
class INotification {
 public:
  virtual ~INotification() = default;

  // Prepares one notification; nothing reaches the system before CompleteSheduling.
  virtual void SheduleLocalNotification(const NotificationSO& notification) = 0;
  // Cancels what is on screen and what is still to come.
  virtual void CloseAllLocalNotifications() = 0;
  // A routine for the owner to run: sets the scheduler up, then calls `callback`.
  virtual engine::Routine Init(std::function<void()> callback) = 0;
  // Hands every prepared notification to the system.
  virtual void CompleteSheduling() = 0;

 protected:
  INotification() = default;
  INotification(const INotification&) = default;
  INotification& operator=(const INotification&) = default;
};
