/*
 * Plays one long session of the real game with made-up SDL events instead of a pointer. The
 * fixture writes a save and a zigzag level config to a temporary folder, then builds a scripted
 * game and an input mapper on its scene's input. Each event goes through the mapper, frames run so
 * the game can answer, and the checks look up scene objects by name. The test is a single story,
 * so each step relies on the screen and focus the steps before it left.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScriptedGame.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/InputMapper.h"
#include "game/level/ZigzagConfig.h"
#include "ui/UserInterfaceManager.h"

namespace {

SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event Pad(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = button;
  return event;
}

}  // namespace

// The whole game played without a pointer, by keys and a controller through the window's input
// mapper: the welcome-back popup, the main menu, hops, the pause panel, a loss and back to the
// menu. The zigzag field lands alternate hops and drops two to the left into the water.
class KeyboardPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "data");
    // The save and the config are written before the game is built, because the options carry
    // nothing but their paths.
    ScriptedGame::SavePastTutorial(folder_ / "data", 0, 0, 3 * 3600);
    std::ofstream(folder_ / "zigzag.json") << ZigzagConfig(14).dump();
    HeadlessOptions options;
    options.seed = 5;
    options.dataDir = (folder_ / "data").string();
    options.configPath = (folder_ / "zigzag.json").string();
    options.ads = "none";
    game_ = std::make_unique<ScriptedGame>(options, 1080, 1920);
    mapper_ = std::make_unique<frontend::InputMapper>(game_->scene().input());
    mapper_->SetSizes({1080, 1920}, {1080, 1920});
  }

  void TearDown() override {
    // The mapper was built on the input of the game's scene, so it goes before the game does.
    mapper_.reset();
    game_.reset();
    ScriptedGame::Forget();
  }

  // One event, then the frames the game needs to answer it.
  void Send(const SDL_Event& event, int frames = 10) {
    frontend::WindowEvents events;
    // Whatever the mapper reports to the window is dropped; the test judges by the scene alone.
    mapper_->Handle(event, events);
    game_->Run("frames " + std::to_string(frames) + "\n");
  }

  // A misspelt name also counts as not shown, so a negative check on one would pass unnoticed.
  bool Shown(const std::string& name) const { return game_->scene().FindObject(name) != nullptr; }
  std::string Score() const {
    const engine::GameObject* score = game_->scene().FindObject("CurrentScoreText");
    // With no score on screen this gives an empty text, so a comparison with "2" fails instead of
    // crashing.
    return score ? score->GetComponent<engine::Text>()->text : "";
  }
  std::string Focused() const {
    const engine::Button* button = Interface().focus().focused();
    return button ? button->gameObject().name() : "";
  }
  bool FrameShown() const { return Interface().Global.FocusFrame->activeInHierarchy(); }
  const UserInterfaceManager& Interface() const {
    return *game_->scene().FindObject("MainCanvas")->GetComponent<UserInterfaceManager>();
  }

  TempFolder folder_;
  std::unique_ptr<ScriptedGame> game_;
  std::unique_ptr<frontend::InputMapper> mapper_;
};

TEST_F(KeyboardPlayTest, FromTheWelcomeBackPopupThroughALevelAndBackToTheMenu) {
  game_->Run("wait 4\n");
  ASSERT_TRUE(Shown("OfflineIncomePopup"));
  Send(Key(SDLK_ESCAPE));
  ASSERT_FALSE(Shown("OfflineIncomePopup")) << "Escape collects and closes the popup";
  ASSERT_TRUE(Shown("MainMenu"));

  Send(Key(SDLK_RETURN));
  EXPECT_EQ(Focused(), "StartGameButton") << "the first key shows the focus on the main button";
  EXPECT_TRUE(FrameShown());
  EXPECT_TRUE(Shown("MainMenu")) << "and presses nothing";
  Send(Key(SDLK_TAB));
  EXPECT_NE(Focused(), "StartGameButton");
  Send(Key(SDLK_TAB));
  // Two steps forward and two back with Shift must end where they began, on the start button.
  SDL_Event back = Key(SDLK_TAB);
  back.key.keysym.mod = KMOD_SHIFT;
  Send(back);
  Send(back);
  EXPECT_EQ(Focused(), "StartGameButton");
  Send(Key(SDLK_SPACE), 30);
  ASSERT_TRUE(Shown("InGameParentObject"));
  EXPECT_FALSE(FrameShown()) << "no frame over the field";

  // One hop right by key and one left by controller: two landings, so the score is 2.
  Send(Key(SDLK_RIGHT));
  Send(Pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
  EXPECT_EQ(Score(), "2");

  Send(Pad(SDL_CONTROLLER_BUTTON_B));
  ASSERT_TRUE(Shown("PauseParentObject"));
  EXPECT_EQ(Focused(), "ResumeButton") << "a screen that comes up under the focus gets it on its main button";
  Send(Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  EXPECT_EQ(Focused(), "RestartLevelButton");
  Send(Pad(SDL_CONTROLLER_BUTTON_DPAD_UP));
  Send(Key(SDLK_LEFT));
  EXPECT_EQ(Score(), "2") << "paused: the keys move the focus, not the die";
  Send(Key(SDLK_RETURN));
  ASSERT_FALSE(Shown("PauseParentObject"));
  Send(Key(SDLK_ESCAPE));
  Send(Key(SDLK_ESCAPE));
  EXPECT_FALSE(Shown("PauseParentObject")) << "Escape opens the panel and closes it";

  // Repeated left hops break the alternation the zigzag field needs, so the run ends in a loss.
  Send(Key(SDLK_a));
  Send(Key(SDLK_a));
  game_->Run("wait 2\n");
  ASSERT_TRUE(Shown("LoseParent"));
  EXPECT_EQ(Focused(), "TryAgainButtonWithoutADs");
  Send(Key(SDLK_RETURN));
  game_->Run("wait 4\n");
  EXPECT_TRUE(Shown("MainMenu"));
}
