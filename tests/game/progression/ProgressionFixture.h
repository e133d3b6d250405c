#pragma once

#include <fstream>
#include <stdexcept>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/BuiltInConfig.h"
#include "core/GEMP.h"
#include "data/AES.h"
#include "data/DataManager.h"
#include "data/SaveFile.h"
#include "data/SaveKeys.h"
#include "data/ResourceManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "game/progression/ManualWallClock.h"

// In-memory records over the shipped configuration (changed by Tune), a started currency store,
// a wall clock the test sets, and every emitted event in order.
class ProgressionTest : public BusTest {
 protected:
  struct Emitted {
    std::string event;
    Payload payload;
  };

  virtual void Tune(nlohmann::json& /*config*/) {}

  void SetUp() override {
    BusTest::SetUp();
    previousClock_ = WallClock::Use(&clock);
    nlohmann::json config = nlohmann::json::parse(BuiltInConfigText());
    Tune(config);
    std::ofstream(folder_ / "data.json") << config.dump();
    DataManager::Configure({{}, {}, folder_ / "data.json"});
    DataManager::EnsureLoaded();
    ResourceManager::Init();
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      emitted.push_back({event.FullName(), payload});
    });
  }

  void TearDown() override {
    GEMP::SetEmitObserver(nullptr);
    scene.Destroy(&managers);
    scene.Step(0);
    WallClock::Use(previousClock_);
    BusTest::TearDown();
  }

  template <class Manager>
  Manager& Create() {
    return scene.CreateObject(std::string(typeid(Manager).name()), &managers).template AddComponent<Manager>();
  }

  static PlayerPrefsDataObject& player() { return DataManager::PlayerData(); }
  static int Balance() { return ResourceManager::HasResourceByType(ResourceType::MONEY, false); }

  // From here on saves go to "pp.dat" in a folder of the test's own, as in the game.
  void SaveToDisk() {
    DataManager::Configure({folder_ / "saves", "test-device", folder_ / "data.json"});
    std::filesystem::create_directories(folder_ / "saves");
    DataManager::EnsureLoaded();
    ResourceManager::Reset();
    ResourceManager::Init();
  }
  // The record as the next run would load it from "pp.dat".
  PlayerPrefsDataObject OnDisk() const {
    const std::optional<std::string> contents = SaveFile::Read(folder_ / "saves" / "pp.dat");
    if (!contents) throw std::runtime_error("nothing saved yet");
    return PlayerPrefsDataObject::Parse(AES::Decrypt(*contents, SaveKeys::PlayerPrefsPassword()),
                                        DataManager::BaseData());
  }

  // Every save copies the currency into the record, so an emptied list shows whether one happened.
  static void ForgetSaves() { player().Resources.clear(); }
  static bool Saved() { return !player().Resources.empty(); }

  std::vector<std::string> Names(std::string_view prefix = "") const {
    std::vector<std::string> names;
    for (const auto& e : emitted) {
      if (e.event.starts_with(prefix)) names.push_back(e.event);
    }
    return names;
  }

  // The payload record of the only emission of `event`; fails the test when there is not one.
  template <class Record>
  const Record& Only(std::string_view event) const {
    const Record* found = nullptr;
    int count = 0;
    for (const auto& e : emitted) {
      if (e.event != event) continue;
      ++count;
      found = e.payload.Record<Record>();
    }
    EXPECT_EQ(count, 1) << event;
    if (!found) throw std::runtime_error("no record for " + std::string(event));
    return *found;
  }

  ManualWallClock clock;
  engine::Platform platform = engine::Platform::ForTests();
  engine::Scene scene{&platform};
  engine::GameObject& managers = scene.CreateObject("Managers");
  std::vector<Emitted> emitted;

 private:
  TempFolder folder_;
  const WallClock* previousClock_ = nullptr;
};
