#pragma once

namespace engine {
class Resources;
}

// The upgrade and achievement manager templates the factory creates by name.
void AddProgressionTemplates(engine::Resources& resources);
