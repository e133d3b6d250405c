#include "assets/AdTemplates.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"

ADManager& AddAdManager(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> provider) {
  if (!provider) provider = LocalAdvertisingProvider::Create("none");
  auto& manager = scene.CreateObject("ADManager").AddComponent<ADManager>();
  manager.SetProvider(std::move(provider));
  return manager;
}
