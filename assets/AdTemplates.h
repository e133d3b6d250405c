#pragma once

#include <memory>

class ADManager;
class AdvertisingProvider;

namespace engine {
class Scene;
}

// Places the standing advertising manager, "ADManager", at the top of the scene. It starts
// with the scene's first frame and takes the provider over; nullptr gives a provider that
// never fills.
ADManager& AddAdManager(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> provider);
