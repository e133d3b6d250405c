#pragma once

#include <memory>

#include "services/AdvertisingProvider.h"

namespace engine {
class Scene;
}

// Builds the game's scene: registers every template with the scene's resources and creates
// the objects that stand from the start. Without a provider no advertisement ever loads.
void BuildMainScene(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> advertising = nullptr);
