#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The analytics manager template the factory creates by name.
void AddServiceTemplates(engine::Resources& resources);

// The standing notification manager with the game's reminders.
void AddNotificationManager(engine::Scene& scene);
