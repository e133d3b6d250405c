/*
 * Registers the analytics manager as a template, but creates the notification manager at once in
 * the given scene and hands it three reminders. The reminders are built afresh on each call and
 * differ only in title, message and delay.
 */
#include "assets/ServiceTemplates.h"

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/NotificationSO.h"

namespace {

// The delay is in whole hours with minutes and seconds zeroed, so 72 means three days, and the
// reminder does not repeat.
NotificationSO Reminder(const char* title, const char* message, int delayHours) {
  NotificationSO reminder;
  reminder.Title = title;
  reminder.SubTitle.clear();
  reminder.Message = message;
  reminder.DelayHours = delayHours;
  reminder.DelayMinutes = 0;
  reminder.DelaySeconds = 0;
  reminder.RepeatType = NotificationSO::NotificationRepeat::None;
  return reminder;
}

// The first comes when the offline income stops growing (four hours), the others when a
// player may have forgotten the game.
std::vector<NotificationSO> GameExitReminders() {
  return {
      Reminder("Your crystals are ready!", "Offline income is full. Hop back in and collect it.", 4),
      Reminder("The tables miss your die", "Fresh tables are standing in the water. One more run?", 24),
      Reminder("Bots took over the tables", "Jump back in and show them who is the top die!", 72),
  };
}

}  // namespace

void AddServiceTemplates(engine::Resources& resources) {
  resources.AddTemplate("AnalyticsManager", engine::Template{"AnalyticsManager", [](engine::GameObject& root) {
                                                               root.AddComponent<AnalyticsManager>();
                                                             }});
}

void AddNotificationManager(engine::Scene& scene) {
  auto& manager = scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
  // Assigned after AddComponent returns, so code that runs while the component is being added does
  // not see these reminders yet.
  manager.GameExitNotifications = GameExitReminders();
}
