#pragma once

namespace engine {
class Resources;
}

// The character manager templates the factory creates by name.
void AddCharacterManagerTemplates(engine::Resources& resources);
