/*
 * Starts the whole interface with one widget pointer set to null and checks that the start logs a
 * single error naming the screen and the widget, and that the screen still runs its flow.
 * StartWithout adds the interface, lets the caller clear a field, and only then steps the scene
 * and emits the load events while ErrorLines listens to the console. Play, Lose and WinAndFinish
 * then drive a level through the bus. Each case drops its interface before the next one starts,
 * while the player data carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/InterfaceLayout.h"
#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/AchievementManager.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"
#include "ui/MainMenuView.h"
#include "ui/UserInterfaceManager.h"
#include "ui/WidgetStandIns.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// The console's error lines while it lives.
class ErrorLines {
 public:
  // Installs a sink that keeps error lines and drops those of other levels, and remembers the sink
  // it replaced. Instances must end in reverse order of creation, or an older sink would be put
  // back too early.
  ErrorLines()
      : previous_(engine::Console::SetSink([this](engine::Console::Level level, std::string_view line) {
          if (level == engine::Console::Level::Error) lines.emplace_back(line);
        })) {}
  ~ErrorLines() { engine::Console::SetSink(std::move(previous_)); }
  // The installed sink holds this object's address, and a copy would restore the previous sink a
  // second time.
  ErrorLines(const ErrorLines&) = delete;
  ErrorLines& operator=(const ErrorLines&) = delete;

  // Declared before previous_, whose initializer installs the sink, so the vector already exists
  // when the first line can arrive.
  std::vector<std::string> lines;

 private:
  engine::Console::Sink previous_;
};

}  // namespace

// The main canvas from the scene layout, past the tutorial, one widget taken out of it before the
// interface starts, as a layout that never set it.
class MissingWidgetTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    player().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    Create<ADManager>().SetProvider(LocalAdvertisingProvider::Create("none"));
    Create<AchievementManager>();
  }

  void TearDown() override {
    DropInterface();
    ProgressionTest::TearDown();
  }

  // The error lines of the interface's start.
  std::vector<std::string> StartWithout(const std::function<void(UserInterfaceManager&)>& takeOut) {
    // The interface starts on the first Step, so takeOut has to run between adding it and that
    // step.
    ui = &AddInterface(scene);
    if (takeOut) takeOut(*ui);
    // Created after takeOut, so only the start and the two load events are listened to. The
    // returned lines are copied before the destructor puts the old sink back.
    ErrorLines errors;
    scene.Step(0);
    GEMP::Emit(EventType::Game::Load);
    GEMP::Emit(EventType::Game::LoadingFinish);
    return errors.lines;
  }

  // Does nothing when there is no interface, so TearDown may call it again after a test that
  // already dropped its own.
  void DropInterface() {
    if (!ui) return;
    scene.Destroy(&ui->gameObject());
    scene.Step(0);
    ui = nullptr;
  }

  // Runs whole frames and may overshoot the time asked for: 0.05 s takes two frames, 0.067 s in
  // all.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  // Calls StartGame directly instead of clicking the start button, so it does not depend on the
  // main menu view, which one case takes out.
  void Play() {
    ui->StartGame();
    GEMP::Emit(EventType::Achievement::AddJumpScore);
  }

  void Lose() {
    Play();
    GEMP::Emit(EventType::Game::PlayerLose);
    // The extra 0.1 s carries the wait safely past the end-of-level delay despite float rounding
    // in the frame loop.
    Frames(UserInterfaceManager::kEndOfLevelDelay + 0.1f);
  }

  void WinAndFinish() {
    Play();
    GEMP::Emit(EventType::Game::PlayerWin);
    Frames(UserInterfaceManager::kEndOfLevelDelay + 0.1f);
    // Leaves the win screen 20 s to run through to its finished state.
    Frames(20);
  }

  int EndLevelState() const { return ui->Global.EndLevelAnimator->GetInteger(UserInterfaceManager::kState); }

  UserInterfaceManager* ui = nullptr;
};

// Each left-out widget is named once, with its screen, and that screen still goes through its
// flow with a hidden stand-in in the widget's place.
TEST_F(MissingWidgetTest, ALeftOutWidgetIsNamedOnceAndItsScreenStillWorks) {
  // The two strings must both appear in the error line. use runs after the start and reads ui only
  // then, so it works on that case's own interface.
  struct Case {
    const char* screen;
    const char* widget;
    std::function<void(UserInterfaceManager&)> takeOut;
    std::function<void()> use;
  };
  const std::vector<Case> cases = {
      {"global", "MainMenuView", [](UserInterfaceManager& m) { m.Global.MainMenuView = nullptr; },
       [&] {
         Play();
         EXPECT_TRUE(ui->Hud.InGameParentObject->activeSelf());
       }},
      {"HUD", "LevelProgress", [](UserInterfaceManager& m) { m.Hud.LevelProgress = nullptr; },
       [&] {
         Lose();
         EXPECT_TRUE(ui->Lose.LoseParent->activeSelf());
         EXPECT_TRUE(ui->Lose.LoseDescription->text.ends_with("% done!")) << ui->Lose.LoseDescription->text;
       }},
      {"win", "WinTitle", [](UserInterfaceManager& m) { m.Win.WinTitle = nullptr; },
       [&] {
         WinAndFinish();
         EXPECT_TRUE(ui->Win.WinParent->activeSelf());
         EXPECT_EQ(EndLevelState(), UserInterfaceManager::kStateWinFinished);
       }},
      {"lose", "WithoutAD", [](UserInterfaceManager& m) { m.Lose.WithoutAD = nullptr; },
       [&] {
         Lose();
         EXPECT_EQ(EndLevelState(), UserInterfaceManager::kStateLose);
       }},
      {"settings", "MusicButtonDisableLine", [](UserInterfaceManager& m) { m.Settings.MusicButtonDisableLine = nullptr; },
       [&] {
         ui->Global.MainMenuView->SettingsButton->Click();
         ui->Settings.EnableMusicButton->Click();
         EXPECT_TRUE(ui->Settings.SettingsParentObject->activeSelf());
       }},
      {"location menu", "LocationAchievementProgress",
       [](UserInterfaceManager& m) { m.Locations.LocationAchievementProgress = nullptr; },
       [&] {
         ui->Locations.OpenLocationMenuButton->Click();
         ui->Locations.NextLocationButton->Click();  // a locked location: its progress bar is filled
         EXPECT_EQ(ui->Locations.LocationName->text, "Neon");
       }},
      {"new-location popup", "NewAchivementParticleSelector",
       [](UserInterfaceManager& m) { m.NewLocation.NewAchivementParticleSelector = nullptr; },
       [&] {
         // Player data is shared by the cases and this one opens a location, so it has to come
         // after the case that needs a locked one.
         player().LocationProgress[0].Progress = 8;  // this win opens the next location
         WinAndFinish();
         EXPECT_TRUE(ui->NewLocation.NewAchievementParent->activeSelf());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widget);
    const std::vector<std::string> errors = StartWithout(c.takeOut);
    // Fatal, because errors[0] is read next; it also catches a widget reported twice.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.screen), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.widget), std::string::npos) << errors[0];
    c.use();
    // Without this the next StartWithout would overwrite ui and leave the old interface in the
    // scene, still reacting to events.
    DropInterface();
  }
}

TEST_F(MissingWidgetTest, AWholeLayoutStartsWithoutComplaintOrStandIns) {
  // A null takeOut becomes an empty std::function, which StartWithout skips.
  EXPECT_TRUE(StartWithout(nullptr).empty());
  EXPECT_EQ(ui->gameObject().Find(WidgetStandIns::kHolderName), nullptr);
}
