/*
 * Builds a scene in which tutorial managers can run over stages that a test writes as text. Stage
 * turns glyph rows into a record, and that record reaches the code under test in one of two ways:
 * ConfiguredStages feeds it through ToJson into the configuration while Tune runs, or MakeCurrent
 * puts it straight into the tutorial manager's static state. SetUp then registers the templates
 * for characters and dice and starts recording emitted events. TearDown takes the recorder off
 * before it clears the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/messages/EventAnalytics_Message.h"
#include "data/ResourceManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameManager.h"
#include "game/level/LevelSceneFixture.h"
#include "game/level/LevelTestSupport.h"
#include "level/LevelGenerator.h"
#include "tutorial/BotInputForTutorial.h"
#include "tutorial/TutorialManager.h"

// A scene for the tutorial's managers over the shipped configuration, with stages written as
// glyph rows (. water, o plain, S slider, 1-4 buffs, $ coin, x collapsing, ^ trap), line 0 first.
class TutorialSceneTest : public LevelSceneTest {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  // Holds a single delay for the whole path; Stage wraps it in a one-element list, so a record
  // with several delays has to be built by hand.
  struct ScriptedBot {
    int level = 1;
    std::vector<engine::Vector2Int> path;
    float delay = 0.5f;
    int wakeLine = 0;
  };

  // A stage record from glyph rows; check points explain nothing in particular.
  static TutorialStageData Stage(int id, const std::vector<std::string>& rows, engine::Vector2Int start,
                                 const std::vector<int>& checkPointLines = {}, const std::vector<ScriptedBot>& bots = {}) {
    TutorialStageData stage;
    stage.Id = id;
    stage.PlayerStartPosition = start;
    for (const std::string& row : rows) {
      LevelRow stored;
      // Stored cells are the kind's number plus one, so kind 0 is written as 1. A row of three
      // glyphs gives three numbers in the same order.
      for (char glyph : row) stored.Row.push_back(static_cast<int>(leveltest::KindOf(glyph)) + 1);
      stage.Level.push_back(stored);
    }
    for (int line : checkPointLines) {
      TutorialCheckPoint checkPoint;
      checkPoint.StartingLine = line;
      checkPoint.TableType = TableType::InfoWindow;
      checkPoint.Name = "Line " + std::to_string(line);
      stage.CheckPoint.push_back(checkPoint);
    }
    for (const ScriptedBot& bot : bots) {
      stage.Bots.push_back({bot.level, bot.path, {bot.delay}, bot.wakeLine});
    }
    return stage;
  }

  // Description and EnemyType are written as constants, so values set for them on a check point do
  // not survive the trip through the configuration.
  static nlohmann::json ToJson(const TutorialStageData& stage) {
    nlohmann::json json = {{"Id", stage.Id},
                           {"PlayerStartPosition", {{"x", stage.PlayerStartPosition.x}, {"y", stage.PlayerStartPosition.y}}},
                           {"Level", nlohmann::json::array()},
                           {"CheckPoint", nlohmann::json::array()},
                           {"Bots", nlohmann::json::array()}};
    for (const LevelRow& row : stage.Level) json["Level"].push_back({{"Row", row.Row}});
    for (const TutorialCheckPoint& point : stage.CheckPoint) {
      json["CheckPoint"].push_back({{"StartingLine", point.StartingLine}, {"TableType", static_cast<int>(point.TableType)},
                                    {"Name", point.Name}, {"Description", "explained"}, {"EnemyType", 0},
                                    {"GoodButtonText", point.GoodButtonText}});
    }
    for (const BotTutorialPath& bot : stage.Bots) {
      nlohmann::json path = nlohmann::json::array();
      for (engine::Vector2Int cell : bot.Path) path.push_back({{"x", cell.x}, {"y", cell.y}});
      json["Bots"].push_back({{"Level", bot.Level}, {"Path", path}, {"DelayAfterMove", bot.DelayAfterMove},
                              {"StartMovingWhenPlayerOnCell", bot.StartMovingWhenPlayerOnCell}});
    }
    return json;
  }

  // The configured stages; none unless a test names them.
  virtual std::vector<TutorialStageData> ConfiguredStages() const { return {}; }

  void Tune(nlohmann::json& config) override {
    // The base adjustments go first, so the values set below win where both touch the same key.
    LevelSceneTest::Tune(config);
    config["TableOffset"] = 1;
    const std::vector<TutorialStageData> stages = ConfiguredStages();
    // An empty list leaves the configuration's own stages in place instead of replacing them with
    // none.
    if (stages.empty()) return;
    config["TutorialStageData"] = nlohmann::json::array();
    for (const TutorialStageData& stage : stages) config["TutorialStageData"].push_back(ToJson(stage));
  }

  // The base set-up has to come first, because the spacing and the dice templates below are read
  // from DataManager's configuration.
  void SetUp() override {
    LevelSceneTest::SetUp();
    ResourceManager::Init();
    LevelGenerator::SetSpacing(1, DataManager::BaseData().DistanceBetweenTable);
    AddDiceTemplates();
    GEMP::SetEmitObserver([this](EventValue event, const Payload& payload) {
      emitted.push_back(event.FullName());
      // Each event's name is recorded, but a step is added just for payloads that carry an
      // analytics record, so steps can be shorter than emitted.
      if (const auto* analytics = payload.Record<EventAnalytics_Message>()) {
        steps.emplace_back(event.FullName(), analytics->TutorialStage);
      }
    });
  }

  void TearDown() override {
    // The observer captures this fixture, so it is removed before the clean-up below can emit into
    // it.
    GEMP::SetEmitObserver(nullptr);
    for (engine::GameObject* object : extraObjects) scene.Destroy(object);
    // A step of zero time lets the scene process the destructions without advancing the clock.
    scene.Step(0);
    GameManager flags;
    // The paused state is set through a short-lived GameManager, so that a test which started the
    // game does not leave it running for the next one.
    flags.PauseGame({});
    LevelSceneTest::TearDown();
  }

  void AddDiceTemplates() {
    scene.resources().AddTemplate("Character", engine::Template{"Character", [](engine::GameObject& root) {
                                    root.AddComponent<Character>();
                                  }});
    scene.resources().AddTemplate("BotInputForTutorial", engine::Template{"BotInputForTutorial", [](engine::GameObject& root) {
                                    root.AddComponent<BotInputForTutorial>();
                                  }});
    const BaseDataObject& config = DataManager::BaseData();
    for (const DiceCustomize& skin : config.DiceCustomize) {
      for (const Dice& dice : config.DiceList) {
        const std::string key = Character::ModelKey(skin, dice.Type);
        // Different skins and dice can lead to the same key; the lookup keeps a template from
        // being registered twice.
        if (scene.resources().FindTemplate("Dice/" + key)) continue;
        scene.resources().AddTemplate("Dice/" + key, engine::Template{key, [](engine::GameObject& root) {
                                        root.AddComponent<engine::MeshRenderer>();
                                      }});
      }
    }
  }

  // Makes a stage current as the tutorial manager would, without one.
  static void MakeCurrent(const TutorialStageData& stage, int index = 0, int checkPointsReached = 0) {
    // These accessors return references to static state that outlives the test, so a test that
    // depends on a current stage should set all three values itself.
    TutorialManager::CurrentStage() = index;
    TutorialManager::CurrentTutorialStageData() = stage;
    TutorialManager::CurrentCheckPoint() = checkPointsReached;
  }

  static void SetGameRunning(bool running) {
    GameManager flags;
    running ? flags.PlayGame({}) : flags.PauseGame({});
  }

  // The analytics steps sent, in order.
  std::vector<std::pair<std::string, int>> steps;
  // Objects a test leaves here are destroyed in TearDown, so the pointers must still be live by
  // then.
  std::vector<engine::GameObject*> extraObjects;
};
