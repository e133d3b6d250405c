#include "assets/MainScene.h"

#include "assets/AdTemplates.h"
#include "assets/AudioManagerScene.h"
#include "assets/InterfaceLayout.h"
#include "assets/SceneTemplates.h"
#include "assets/ServiceTemplates.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/CameraManager.h"
#include "game/FabricManger.h"
#include "game/GameManager.h"
#include "services/AdvertisingProvider.h"

namespace {

void AddFactory(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("FabricManger");
  auto& factory = object.AddComponent<FabricManger>();
  factory.Managers = &scene.CreateObject("Managers");
  factory.Characters = &scene.CreateObject("Characters");
  factory.LevelPreview = &scene.CreateObject("LevelPreview");
}

void AddGameManager(engine::Scene& scene) {
  auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
  // The start step copies this into the threshold, so it carries a --log-level given before.
  game.ShowLogsAbove = LogSystem::LogImportanceParam;
}

// The rig follows the player along the lines; the camera under it turns and glides.
void AddCameraRig(engine::Scene& scene) {
  engine::GameObject& rig = scene.CreateObject("CameraManager");
  engine::GameObject& camera = scene.CreateObject("Main Camera", &rig);
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  rig.AddComponent<CameraManager>();
}

}  // namespace

// The factory stands before the game manager, so it starts (and registers) first.
void BuildMainScene(engine::Scene& scene, std::unique_ptr<AdvertisingProvider> advertising) {
  RegisterSceneTemplates(scene.resources(), DataManager::BaseData());
  AddFactory(scene);
  AddGameManager(scene);
  AddInterface(scene);
  AddCameraRig(scene);
  AddAudioManager(scene);
  AddAdManager(scene, std::move(advertising));
  AddNotificationManager(scene);
}
