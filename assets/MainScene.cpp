#include "assets/MainScene.h"

#include "assets/SceneTemplates.h"
#include "core/LogSystem.h"
#include "data/DataManager.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/CameraManager.h"
#include "game/FabricManger.h"
#include "game/GameManager.h"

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

// Low sun from behind the camera's shoulder, so table tops are bright and the sides read.
void AddLight(engine::Scene& scene) {
  engine::GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform().localRotation = engine::Quaternion::Euler({50, -30, 0});
  sun.AddComponent<engine::Light>();
}

}  // namespace

// The factory stands before the game manager, so it starts (and registers) first.
void BuildMainScene(engine::Scene& scene) {
  RegisterSceneTemplates(scene.resources(), DataManager::BaseData());
  AddFactory(scene);
  AddGameManager(scene);
  AddCameraRig(scene);
  AddLight(scene);
}
