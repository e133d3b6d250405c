#pragma once

namespace engine {
class Resources;
}

// The preview managers the factory creates by name, and the preview bots' controller.
void AddPreviewTemplates(engine::Resources& resources);
