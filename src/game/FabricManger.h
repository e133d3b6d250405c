#pragma once

#include <string_view>

#include "core/BusSubscription.h"
#include "core/events/IEventFabric.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Creates the managers on request: each Fabric event instantiates the template named after its
// manager under one of the parents below.
class FabricManger : public engine::Component, public IEventFabric {
 public:
  engine::GameObject* Managers = nullptr;
  engine::GameObject* Characters = nullptr;  // kept for the scene; no creation uses it
  // Parent of the two preview managers, which keeps them apart from those under Managers.
  engine::GameObject* LevelPreview = nullptr;

  void CreateInputManager(const Payload& data) override;
  void CreateLoadManager(const Payload& data) override;
  void CreateGenerationManager(const Payload& data) override;
  void CreateCharacterManager(const Payload& data) override;
  void CreateLevelManager(const Payload& data) override;
  // Does nothing, and unlike the unimplemented handlers logs no error.
  void CreateCharacter(const Payload& data) override;
  void CreateBot(const Payload& data) override;
  void CreateTutorialManager(const Payload& data) override;
  void CreateCharacterManagerForTutorial(const Payload& data) override;
  void CreateLevelManagerForTutorial(const Payload& data) override;
  void CreateAchievementManager(const Payload& data) override;
  void CreateAnalyticsManager(const Payload& data) override;
  void CreateUpgradeManager(const Payload& data) override;
  void CreateLevelManagerForPreview(const Payload& data) override;
  void CreateCharacterManagerForPreview(const Payload& data) override;

  void Dispose() override;

 protected:
  void Start() override;
  // Unregisters only if Start has run, since that is where registration happens.
  void OnDestroy() override;

 private:
  void Create(std::string_view path, engine::GameObject* parent);
  static void NotImplemented(std::string_view what);

  // Last, so the listener leaves the bus before anything it holds goes.
  BusSubscription subscription_;
};
