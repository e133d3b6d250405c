#pragma once

#include <memory>

class ADManager;
class AdvertisingProvider;

namespace engine {
class Scene;
}

// Places the standing advertising manager, "ADManager", at the top of the scene. It starts
// with the scene's first frame and takes the provider over; nullptr gives a provider that
// never fills. The local provider's advertisements get their full-screen overlay, "ADOverlay",
// on a canvas of their own above every screen, closed by "ADCloseButton".
ADManager& AddAdManager(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> provider);
