#pragma once

namespace engine {
class Resources;
}

// The level manager templates the factory creates by name, with their table kinds and debug colours.
void AddLevelManagerTemplates(engine::Resources& resources);
