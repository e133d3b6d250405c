/*
 * Builds a scene in which the game and its level preview live side by side and take turns with one
 * static level store and one character table. SetUp paints the game's field and places its player,
 * then creates the two preview managers a frame apart. Show and Hide reach them through bus
 * events, and Run lets time pass. TearDown removes the preview before the game's own fixture is
 * taken down.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Character.h"
#include "core/GEMP.h"
#include "core/messages/SelectLevelPreview_Message.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/CharacterSceneFixture.h"
#include "level/LevelManager.h"
#include "preview/BotInputForPreview.h"
#include "preview/CharacterManagerForPreview.h"
#include "preview/LevelManagerForPreview.h"

// The game's character manager with its player on a painted field (the game's level store), and
// the two preview managers made as the factory makes them, standing apart under their own parent.
class PreviewSceneTest : public CharacterSceneTest {
 protected:
  // Keeps the preview's space apart from the game's, so that a mix-up shows in positions: a cell
  // at x 5 in the preview stands at x 105 in the world.
  static constexpr engine::Vector3 kPreviewOrigin{100, 0, 0};

  void SetUp() override {
    CharacterSceneTest::SetUp();
    // Selecting a location creates objects named with its prefix, so every location needs
    // templates; the fixture's own prefix is left out here.
    for (const Location& location : DataManager::BaseData().Locations) {
      if (location.PrefabNamePrefix != prefix) AddLocationTemplates(location.PrefabNamePrefix);
    }
    AddPreviewTemplates();
    Field({"ooooooo", "o.o.o.o", ".o.o.o.", "o.o.o.o"}, 30);
    LevelManager::MinIndexInLevel() = 1;  // companion values unlike the preview's own
    LevelManager::MaxIndexInLevel() = 3;
    // The player stands on the cell where preview dice start. The same cell id is then taken in
    // both stores, and a mark written to the wrong one can be noticed.
    player = &Place(PlayerId(), DataManager::BaseData().LevelPreviewBotStartPosition, 3);
    previewParent = &scene.CreateObject("LevelPreview");
    previewLevel = scene.Instantiate("LevelManagerForPreview", previewParent)->GetComponent<LevelManagerForPreview>();
    Frames(1);
    previewCharacters =
        scene.Instantiate("CharacterManagerForPreview", previewParent)->GetComponent<CharacterManagerForPreview>();
    Frames(1);
  }

  void TearDown() override {
    // Null when a test has destroyed the parent itself. Destroying it while shown still puts the
    // game's store back, so this comes before the base teardown.
    if (previewParent) scene.Destroy(previewParent);
    scene.Step(0);
    CharacterSceneTest::TearDown();
  }

  void AddPreviewTemplates() {
    scene.resources().AddTemplate("LevelManagerForPreview", engine::Template{"LevelManagerForPreview", [](engine::GameObject& root) {
                                    // Set on the manager's root, so that what it creates beneath
                                    // itself takes on the offset.
                                    root.transform().localPosition = kPreviewOrigin;
                                    auto& manager = root.AddComponent<LevelManagerForPreview>();
                                    for (TableType kind : kTableKinds) manager.PrefabData.push_back({kind, TableName(kind)});
                                  }});
    scene.resources().AddTemplate("CharacterManagerForPreview",
                                  engine::Template{"CharacterManagerForPreview", [](engine::GameObject& root) {
                                                     root.transform().localPosition = kPreviewOrigin;
                                                     root.AddComponent<CharacterManagerForPreview>();
                                                   }});
    scene.resources().AddTemplate("BotInputForPreview", engine::Template{"BotInputForPreview", [](engine::GameObject& root) {
                                    root.AddComponent<BotInputForPreview>();
                                  }});
  }

  // As the location menu opens on a location.
  void Show(int locationId = 0) {
    // The order matters: a selection made while the preview is hidden builds nothing.
    GEMP::Emit(EventType::Level::ShowLevelPreview);
    GEMP::Emit(EventType::Level::SelectLevelPreview, SelectLevelPreview_Message(locationId));
  }
  static void Hide() { GEMP::Emit(EventType::Level::HideLevelPreview); }

  // Seconds of frames at 30 a second.
  void Run(float seconds) {
    // Has no rounding margin, so a part of a frame counts as a whole one.
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  std::vector<int> TableIds() const {
    std::vector<int> ids;
    // The table is shared, so this lists the preview's dice while it is shown and the game's
    // characters while it is hidden.
    for (const auto& [id, character] : CharacterManager::_characters()) ids.push_back(id);
    return ids;
  }

  std::vector<BotInputForPreview*> Controllers() const {
    std::vector<BotInputForPreview*> found;
    for (std::size_t i = 0; i < previewCharacters->gameObject().childCount(); ++i) {
      engine::GameObject* child = previewCharacters->gameObject().child(i);
      // A destroyed child can stay in the list until the scene steps, so it is filtered out here.
      if (auto* controller = child->GetComponent<BotInputForPreview>(); controller && !child->IsDestroyed()) {
        found.push_back(controller);
      }
    }
    return found;
  }

  // The scene owns these objects; the pointers dangle once a test destroys them and has to reset
  // them.
  Character* player = nullptr;
  engine::GameObject* previewParent = nullptr;
  LevelManagerForPreview* previewLevel = nullptr;
  CharacterManagerForPreview* previewCharacters = nullptr;
};
