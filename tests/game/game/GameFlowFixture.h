/*
 * Runs the game manager and the factory on a test platform so that a start-up can be watched frame
 * by frame. SetUp loads the data and registers the templates, Build creates the standing objects
 * for a chosen tutorial stage, and Frames advances the scene. Events pass through one observer
 * into a shared list, which Names reads back by prefix. Build has to come before Frames, since the
 * game and factory pointers are null until then.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/GEMP.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "game/FabricManger.h"
#include "game/GameManager.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "game/core/BusTest.h"

// A scene with the factory and the game manager over in-memory data, every template the start-up
// loads (empty named objects) and a record of the emitted events with the frame they came in.
class GameFlowTest : public BusTest {
 protected:
  struct Emitted {
    // Scene frame count at the moment of emission, which lets a test check how the start-up
    // spreads over frames.
    std::int64_t frame;
    std::string event;
    Payload payload;
  };

  static constexpr const char* kManagerTemplates[] = {
      "InputManager",          "CharacterManagerForGame",     "LevelManagerForGame",
      "TutorialManager",       "LevelManagerForTutorial",     "CharacterManagerForTutorial",
      "AchievementManager",    "AnalyticsManager",            "UpgradeManager",
      "LevelManagerForPreview", "CharacterManagerForPreview",
  };

  void SetUp() override {
    BusTest::SetUp();
    // Data has to be loaded first: the location and dice template paths below are built from the
    // player data.
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    for (const char* name : kManagerTemplates) AddEmpty(name);
    const auto& player = DataManager::PlayerData();
    AddEmpty("Location/" + player.CurrentLocation.PrefabNamePrefix + "Simple");
    // Unlike the empty templates this one needs structure: Morph's children, A then B, are where
    // the tests look for the dice models.
    scene.resources().AddTemplate("morph_anim", engine::Template{"morph_anim", [](engine::GameObject& root) {
                                                                   auto& morph = root.scene().CreateObject("Morph", &root);
                                                                   root.scene().CreateObject("A", &morph);
                                                                   root.scene().CreateObject("B", &morph);
                                                                 }});
    const std::string dice = "Dice/" + player.CurrentDiceCustomize.PrefabNamePrefix;
    AddEmpty(dice + "A");
    AddEmpty(dice + "B");
    // The observer captures this fixture, so TearDown clears it before the fixture goes away.
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      emitted.push_back({scene.time().frameCount, event.FullName(), payload});
    });
  }

  void TearDown() override {
    GEMP::SetEmitObserver(nullptr);
    BusTest::TearDown();
  }

  static int StageCount() { return static_cast<int>(DataManager::BaseData().TutorialStageData.size()); }

  // The standing objects, factory first; nothing starts before the first frame.
  void Build(int savedTutorialStage) {
    // Set before any component exists so that the start-up sees it: StageCount() gives a normal
    // start, 0 gives the tutorial.
    DataManager::PlayerData().TutorialStage = savedTutorialStage;
    auto& factoryObject = scene.CreateObject("FabricManger");
    factory = &factoryObject.AddComponent<FabricManger>();
    factory->Managers = &scene.CreateObject("Managers");
    factory->LevelPreview = &scene.CreateObject("LevelPreview");
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(1.0f / 30.0f);
  }

  // Keeps the order of emission, so a test can compare whole sequences.
  std::vector<std::string> Names(std::string_view prefix = "") const {
    std::vector<std::string> names;
    for (const auto& e : emitted) {
      if (e.event.starts_with(prefix)) names.push_back(e.event);
    }
    return names;
  }

  std::vector<std::string> Children(const engine::GameObject* parent) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent->childCount(); ++i) names.push_back(parent->child(i)->name());
    return names;
  }

  engine::Preferences& preferences() { return platform.preferences(); }

  // Declared before the scene, which takes its address: members are destroyed in reverse order, so
  // the platform outlives the scene.
  engine::Platform platform = engine::Platform::ForTests();
  engine::Scene scene{&platform};
  FabricManger* factory = nullptr;
  GameManager* game = nullptr;
  std::vector<Emitted> emitted;

 private:
  void AddEmpty(const std::string& path) { scene.resources().AddTemplate(path, engine::Template{path, nullptr}); }
};
