/*
 * Runs the real character manager over a field painted by hand, so a test can put dice on known
 * cells and play out exact frames. SetUp registers the templates, creates a stand-alone cell
 * marker and the manager, then lets one frame pass so the manager is ready. A test then paints
 * with Field, puts dice down with Place, sends input with Move and waits with Settle. The cells
 * live in LevelManager's static store and the dice in CharacterManager's static map, so a test
 * that repaints for another case must also clear that map.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManagerForGame.h"
#include "core/messages/OccupyCell_Message.h"
#include "data/ResourceManager.h"
#include "engine/render/Material.h"
#include "game/GameManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSceneFixture.h"
#include "game/level/LevelTestSupport.h"
#include "level/LevelGenerator.h"

// The game's character manager on a hand-painted field. Lines are patterns of glyphs
// (. water, o plain, S slider, 1-4 buffs, $ coin, x collapsing, ^ trap), line 0 first.
class CharacterSceneTest : public LevelSceneTest {
 protected:
  // Tests turn seconds into frames at thirty a second, so a wait of 0.5 s is 15 frames; changing
  // this value alone would put those counts out of step with Settle.
  static constexpr float kFrame = 1.0f / 30.0f;

  // The base settings go in first so that the three below win. With BotStarts empty, the dice on
  // the field are those a test places itself.
  void Tune(nlohmann::json& config) override {
    LevelSceneTest::Tune(config);
    config["PlayerStartPosition"] = 0;
    config["BotStarts"] = nlohmann::json::array();
    config["TableOffset"] = 1;
  }

  // The order matters: the templates must be registered before the manager's first frame, because
  // that is when it loads its models, and the cell marker exists before a die can occupy a cell.
  void SetUp() override {
    LevelSceneTest::SetUp();
    AddCharacterTemplates();
    LevelGenerator::SetSpacing(1, DataManager::BaseData().DistanceBetweenTable);
    fieldObject = &scene.CreateObject("Field");
    fieldObject->AddComponent<FieldMarks>();
    managerObject = &scene.CreateObject("CharacterManagerForGame");
    manager = &managerObject->AddComponent<CharacterManagerForGame>();
    SetGameRunning(true);
    Frames(1);  // the manager starts and loads its models
  }

  // The game manager's flag, as its play and pause handlers set it.
  static void SetGameRunning(bool running) {
    // The object is a throwaway; the flag it sets outlives it, which is why TearDown has to switch
    // it off again.
    GameManager flags;
    running ? flags.PlayGame({}) : flags.PauseGame({});
  }

  // Marks the store's cells as the level managers do, and nothing else: the painted field stays.
  class FieldMarks : public LevelManager, public IEventLevel {
   public:
    // These two pass straight on to the base class, so occupying and leaving a cell still change
    // the store. The empty handlers after them keep a landing from adding lines to the painted
    // field or timing its tables for destruction.
    void OccupyCell(const Payload& data) override { LevelManager::OccupyCell(data); }
    void DeOccupyCell(const Payload& data) override { LevelManager::DeOccupyCell(data); }
    void GenerateLine(const Payload&) override {}
    void SetDestroyTableTimer(const Payload&) override {}
    void Dispose() override { LevelManager::Dispose(); }

   protected:
    IEventBase& Listener() override { return *this; }
  };

  // The running flag is shared state and would leak into the next test. The field object may
  // already be null here, since a derived fixture can destroy it early and clear the pointer.
  void TearDown() override {
    SetGameRunning(false);
    scene.Destroy(fieldObject);
    LevelSceneTest::TearDown();
  }

  // The lambda runs once for each die instantiated, so every die gets its own canvas, buff and
  // effect objects. A part that Character reads through a pointer must be created here before a
  // test touches it.
  void AddCharacterTemplates() {
    scene.resources().AddTemplate("Character", engine::Template{"Character", [](engine::GameObject& root) {
                                    engine::Scene& s = root.scene();
                                    auto& character = root.AddComponent<Character>();
                                    character.Canvas = &s.CreateObject("Canvas", &root);
                                    character.LevelText = &s.CreateObject("LevelText", character.Canvas).AddComponent<engine::Text>();
                                    character.ProgressSlider =
                                        &s.CreateObject("Progress", character.Canvas).AddComponent<engine::Slider>();
                                    character.BuffCircle = &s.CreateObject("BuffCircle", character.Canvas).AddComponent<engine::Image>();
                                    character.BuffCircleBar = &s.CreateObject("BuffBar", character.Canvas).AddComponent<engine::Image>();
                                    character.MainCircle = &s.CreateObject("MainCircle", character.Canvas).AddComponent<engine::Image>();
                                    character.BuffImage = &s.CreateObject("BuffImage", character.Canvas).AddComponent<engine::Image>();
                                    // The x of 1 is the resting place that the tests of the buff
                                    // picture measure its shift from.
                                    character.BuffImage->transform().localPosition = {1, 0, 0};
                                    character.ThreatMark = &s.CreateObject("Threat", character.Canvas).AddComponent<engine::Image>();
                                    character.ThreatMark->gameObject().SetActive(false);
                                    character.ShieldBuff = &s.CreateObject("Shield", &root);
                                    character.WingsBuff = &s.CreateObject("Wings", &root);
                                    character.DeathEffect = &s.CreateObject("Death", &root);
                                    character.LevelUpEffect = &s.CreateObject("LevelUp", &root);
                                    character.PickUpEffect = &s.CreateObject("PickUp", &root);
                                    // The effects start switched off, so a test that finds one
                                    // active knows the die turned it on.
                                    for (GameObject* part : {character.ShieldBuff, character.WingsBuff, character.DeathEffect,
                                                             character.LevelUpEffect, character.PickUpEffect}) {
                                      part->SetActive(false);
                                    }
                                    // Tests index this list by position: 0 is Empty, 1 is Buf1, 2
                                    // is Buf2 and 3 is Buf3, so the order must stay. The tone
                                    // differs by 0.1 for each step of the enum's value, which lets
                                    // a colour comparison tell the buffs apart.
                                    for (TableType buff : {TableType::Empty, TableType::Buf1, TableType::Buf2, TableType::Buf3}) {
                                      const float tone = static_cast<float>(static_cast<int>(buff) + 2) / 10;
                                      character.BuffColorsList.push_back({buff, nullptr, {tone, 0, 0, 1}, {0, tone, 0, 1},
                                                                          {0, 0, tone, 1}, buff != TableType::Buf2});
                                    }
                                  }});
    // Each skin is paired with each die type, as a die asks for its model by that combined key. A
    // key that is already registered is skipped, so a repeated pair does no harm.
    const BaseDataObject& config = DataManager::BaseData();
    for (const DiceCustomize& skin : config.DiceCustomize) {
      for (const Dice& dice : config.DiceList) {
        const std::string key = Character::ModelKey(skin, dice.Type);
        if (scene.resources().FindTemplate("Dice/" + key)) continue;
        scene.resources().AddTemplate("Dice/" + key, engine::Template{key, [](engine::GameObject& root) {
                                        root.AddComponent<engine::MeshRenderer>();
                                      }});
      }
    }
  }

  using GameObject = engine::GameObject;

  // Replaces the store with painted lines; the finish is the given line (0: none reachable).
  void Field(const std::vector<std::string>& lines, int finishLine = 1000) {
    // Only the cells are replaced. Dice from an earlier case stay registered until the caller
    // clears CharacterManager's map.
    LevelManager::Level().clear();
    for (int x = 0; x < static_cast<int>(lines.size()); ++x) {
      LevelLine line;
      for (int y = 0; y < static_cast<int>(lines[x].size()); ++y) {
        // The first index is the line and the second the place within it. In Field({"o.o", ".o."})
        // the plain tables are {0,0}, {0,2} and {1,1}.
        line.push_back(std::make_shared<LevelCell>(engine::Vector2Int{x, y}, leveltest::KindOf(lines[x][y])));
      }
      LevelManager::Level()[x] = line;
    }
    // The bounds follow from the painting: three lines give a minimum of 0 and a maximum of 2. The
    // width is read from the first line alone, so the list must not be empty and its lines should
    // be equally long.
    LevelManager::MinIndexInLevel() = 0;
    LevelManager::MaxIndexInLevel() = static_cast<int>(lines.size()) - 1;
    LevelManager::ElementsInLine() = static_cast<int>(lines.front().size());
    LevelManager::FinishLine() = finishLine;
  }

  // A die placed by hand, as the manager's creation would place it.
  Character& Place(int id, engine::Vector2Int cell, int level, const char* templateName = "Character") {
    // The die becomes a child of the manager's object, which is where the removal test looks for
    // what is left. Paint the field before placing, and give each die an id that is not in use.
    engine::GameObject* object = scene.Instantiate(templateName, managerObject);
    Character& character = *object->GetComponent<Character>();
    character.SetCharacterId(id);
    character.transform().localPosition = LevelGenerator::ConvertIndexToVector3(cell, 0);
    // Start, current and next cell are all the same, so the die begins at rest with no hop under
    // way.
    character.StartPosition = character.CurrentCellId = character.NextCellId = cell;
    character.SetLevel(level);
    manager->Register(character);
    // Occupying comes after registering, so the cell is taken by a die the manager already knows.
    manager->Occupy(character, cell);
    return character;
  }

  static int PlayerId() { return DataManager::BaseData().DefaultPlayerId; }

  // This only sends the input; the hop itself runs over the following frames, so call Settle
  // before checking where the die landed. Each direction goes one line ahead: from {0,0}, Right
  // lands on {1,1}, and Forward from there lands on {2,1}.
  void Move(int id, CharacterManager::Position direction) {
    switch (direction) {
      case CharacterManager::Position::Left: GEMP::Emit(EventType::Input::Left, id); break;
      case CharacterManager::Position::Forward: GEMP::Emit(EventType::Input::Forward, id); break;
      case CharacterManager::Position::Right: GEMP::Emit(EventType::Input::Right, id); break;
    }
  }

  // Frames until no die is in the air, at most `limit`.
  void Settle(int limit = 120) {
    // The check comes before the step, so nothing is stepped when all registered dice are at rest.
    // The default limit of 120 frames is four seconds. Reaching it returns without a failure, so
    // the caller's own checks have to notice a die still in the air.
    for (int i = 0; i < limit; ++i) {
      bool moving = false;
      for (const auto& [id, character] : CharacterManager::_characters()) moving |= character->IsMovingNow;
      if (!moving) return;
      scene.Step(kFrame);
    }
  }

  // Both are plain pointers to things the scene owns; they are not deleted here.
  CharacterManagerForGame* manager = nullptr;
  engine::GameObject* fieldObject = nullptr;
};
