#pragma once

namespace engine {
class Resources;
}

// The tutorial managers the factory creates by name, and the tutorial bots' controller.
void AddTutorialTemplates(engine::Resources& resources);
