/*
 * Gives level tests a scene, a configuration file of their own and simple templates, so that a
 * real LevelManagerForGame can run in them. SetUp() tunes the built-in configuration, writes it to
 * a temporary folder, loads it through DataManager, registers templates for the current location
 * and starts recording emitted events. A test then creates a manager and advances time with
 * Frames(); TearDown() removes the observer and the manager before the bus is taken down.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/TempFolder.h"
#include "assets/BuiltInConfig.h"
#include "core/GEMP.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SurfaceCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "level/LevelCellView.h"
#include "level/LevelManagerForGame.h"
#include "level/WaterManager.h"

// A scene with the game's level manager over the shipped configuration, changed where a test
// needs round numbers, and bare stand-ins for the location templates.
class LevelSceneTest : public BusTest {
 protected:
  // The table templates and the manager's PrefabData are both filled from this list, so a new kind
  // has to be added here and in TableName(). Empty is absent because an empty cell shows no table.
  static constexpr TableType kTableKinds[] = {TableType::Simple, TableType::Slider, TableType::Buf1,
                                              TableType::Buf2,   TableType::Buf3,   TableType::Buf4,
                                              TableType::Money,  TableType::Destroyable, TableType::Trap};
  static constexpr float kWaterWidth = 60;

  // Changes to the configuration before it is loaded; the defaults give a 24-line store (one water
  // tile long) with the player three lines up and a finish at line 40.
  virtual void Tune(nlohmann::json& config) {
    // 24 lines at a distance of 9 make 216, the length of one water tile.
    config["ElementsInDictionary"] = 24;
    config["ObjectsLineOnScene"] = 24;
    config["PlayerStartPosition"] = 3;
    config["NumberOfLinesAfterFinish"] = 5;
    config["DistanceBetweenTable"] = 9;
    for (auto& level : config["LevelDatasList"]) {
      level["MinimumLevelLength"] = 40;
      level["MaximumLevelLength"] = 41;
    }
  }

  void SetUp() override {
    BusTest::SetUp();
    nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
    Tune(config);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // DataManager reads it.
    std::ofstream(folder / "data.json") << config.dump();
    DataManager::Configure({{}, {}, folder / "data.json"});
    DataManager::EnsureLoaded();
    prefix = DataManager::PlayerData().CurrentLocation.PrefabNamePrefix;
    AddLocationTemplates(prefix);
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      emitted.push_back(event.FullName());
      // The payload is read as a LevelCell for this event only; other events carry other things.
      if (event == EventValue(EventType::CharacterManager::TableDestroyed)) destroyedCells.push_back(payload.Object<LevelCell>());
    });
  }

  void TearDown() override {
    // The observer captures this, so it goes first. The zero-length step below finishes the
    // destruction while the scene and the bus are still there.
    GEMP::SetEmitObserver(nullptr);
    if (managerObject) scene.Destroy(managerObject);
    scene.Step(0);
    BusTest::TearDown();
  }

  // The accessors return references to static values that outlive a manager. Player data is not
  // reset here.
  static void ResetStore() {
    LevelManager::Level().clear();
    LevelManager::MinIndexInLevel() = LevelManager::MaxIndexInLevel() = 0;
    LevelManager::ElementsInLine() = LevelManager::FinishLine() = 0;
    LevelManager::_minIndexInInstancedObjects() = LevelManager::_maxIndexInInstancedObjects() = 0;
  }

  void AddLocationTemplates(const std::string& locationPrefix) {
    for (TableType kind : kTableKinds) AddTable(locationPrefix, kind);
    Add(locationPrefix + "Water", [](engine::GameObject& root) {
      root.SetTag("Water");
      auto& volume = root.AddComponent<engine::BoxCollider>();
      volume.isTrigger = true;
      volume.size = {kWaterWidth, 2, LevelManager::_waterObjectSize};
      // Centred half a length ahead, the volume runs from the tile's origin to its far end;
      // across, it covers 9 - 30 = -21 to 9 + 30 = 39.
      volume.center = {9, 0, LevelManager::_waterObjectSize / 2};
      engine::GameObject& surface = root.scene().CreateObject("Surface", &root);
      surface.transform().localPosition = {9, 0, LevelManager::_waterObjectSize / 2};
      auto& renderer = surface.AddComponent<engine::MeshRenderer>();
      auto& plane = surface.AddComponent<engine::SurfaceCollider>();
      plane.size = {kWaterWidth, LevelManager::_waterObjectSize};
      auto& water = root.AddComponent<WaterManager>();
      water.Surface = &renderer;
      water.SurfaceCollider = &plane;
    });
    for (const char* name : {"Background", "FogBackground", "Finish"}) Add(locationPrefix + name, nullptr);
  }

  void AddTable(const std::string& locationPrefix, TableType kind) {
    // Relies on the item kinds standing together in the enum, from Buf1 to Money.
    const bool carriesItem = kind >= TableType::Buf1 && kind <= TableType::Money;
    Add(locationPrefix + TableName(kind), [carriesItem, kind](engine::GameObject& root) {
      root.AddComponent<engine::BoxCollider>().isTrigger = true;
      auto& view = root.AddComponent<LevelCellView>();
      if (carriesItem) {
        view.Buff = &root.scene().CreateObject("Buff", &root);
        view.BuffEffect = &root.scene().CreateObject("BuffEffect", &root);
        // Starts switched off so that a test can see the taking of the item switch it on.
        view.BuffEffect->SetActive(false);
      }
      if (kind == TableType::Destroyable) view.DestroyAnimator = &root.AddComponent<engine::Animator>();
    });
  }

  static std::string TableName(TableType kind) {
    switch (kind) {
      case TableType::Simple: return "Simple";
      case TableType::Slider: return "Slider";
      case TableType::Buf1: return "Buf1";
      case TableType::Buf2: return "Buf2";
      case TableType::Buf3: return "Buf3";
      case TableType::Buf4: return "Buf4";
      case TableType::Money: return "Money";
      case TableType::Destroyable: return "Destroyable";
      case TableType::Trap: return "Trap";
      default: return "None";
    }
  }

  void Add(const std::string& name, std::function<void(engine::GameObject&)> build) {
    // The template is filed under "Location/" but carries the bare name, which is what the tests
    // compare with the names of the views.
    scene.resources().AddTemplate("Location/" + name, engine::Template{name, std::move(build)});
  }

  LevelManagerForGame& CreateManager() {
    // Added straight to a live object, the manager wakes with PrefabData empty.
    managerObject = &scene.CreateObject("LevelManagerForGame");
    auto& manager = managerObject->AddComponent<LevelManagerForGame>();
    return manager;
  }

  // The manager as the factory makes it: its table kinds set before it wakes.
  LevelManagerForGame& CreateConfiguredManager() {
    scene.resources().AddTemplate("LevelManagerForGame", engine::Template{"LevelManagerForGame", [](engine::GameObject& root) {
                                    auto& manager = root.AddComponent<LevelManagerForGame>();
                                    for (TableType kind : kTableKinds) manager.PrefabData.push_back({kind, TableName(kind)});
                                  }});
    managerObject = scene.Instantiate("LevelManagerForGame");
    return *managerObject->GetComponent<LevelManagerForGame>();
  }

  void Frames(int count, float seconds = 1.0f / 30.0f) {
    for (int i = 0; i < count; ++i) scene.Step(seconds);
  }

  // Counts since SetUp(), by full name such as "Game.TryAgain"; nothing clears the record within a
  // test.
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(emitted.begin(), emitted.end(), event));
  }

  TempFolder folder;
  engine::Scene scene;
  std::string prefix;
  // Set it to null after destroying the manager in a test, or TearDown() will destroy it again.
  engine::GameObject* managerObject = nullptr;
  std::vector<std::string> emitted;
  std::vector<LevelCell*> destroyedCells;
};
