/*
 * Puts the tutorial at a chosen stage and check point, emits the event that announces it, and
 * reads what the panel shows: name, picture, time group, button label and background. SetUp starts
 * the interface at stage 1 and clears the recorded events, so a test sees only what it causes
 * itself. The remaining tests cover the delay before the OK button, the tap hint, and a buff whose
 * duration is tuned to zero in the configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/InterfaceLayout.h"
#include "assets/LocationPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/progression/ProgressionFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/UserInterfaceManager.h"

namespace {

constexpr float kFrame = 1.0f / 30;

}  // namespace

// The main canvas from the scene layout during the shipped tutorial: stage 0 explains the
// slider, stage 1 the trap, the helmet (8 s) and the collapsing table, stage 2 two enemy dice.
class TutorialPanelTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // Set before the interface is added, so it starts with the tutorial still running.
    player().TutorialStage = 1;
    ui = &AddInterface(scene);
    scene.Step(0);
    emitted.clear();
  }

  void TearDown() override {
    scene.Destroy(&ui->gameObject());
    ProgressionTest::TearDown();
  }

  // CurrentStage and CurrentCheckPoint return references to state shared through TutorialManager.
  // Both are written before the event goes out, because the panel reacts during Emit.
  void ReachCheckPoint(int stage, int checkPoint) {
    TutorialManager::CurrentStage() = stage;
    TutorialManager::CurrentCheckPoint() = checkPoint;
    GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  }

  // A null pointer counts as not shown, and an active object under an inactive parent does too.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool Shown(const engine::Component* widget) { return widget && Shown(&widget->gameObject()); }

  // The one picture the panel shows, by object name; empty for none.
  std::string PictureShown() const {
    // Names are joined with a plus sign, so two pictures left on together give something like
    // TutoralBuff1+TutorialEnemy1 and fail the comparison with a single name.
    std::string shown;
    const auto note = [&shown](const engine::GameObject* object) {
      if (Shown(object)) shown += (shown.empty() ? "" : "+") + object->name();
    };
    for (const auto* object : ui->Tutorial.TutoralBuffObjects) note(object);
    for (const auto* object : ui->Tutorial.TutorialEnemyObjects) note(object);
    note(&ui->Tutorial.TableTutorialImage->gameObject());
    return shown;
  }

  UserInterfaceManager* ui = nullptr;
};

TEST_F(TutorialPanelTest, EachCheckPointExplainsItsTableBuffOrEnemy) {
  struct Case {
    int stage;
    int checkPoint;
    std::string name;
    std::string picture;
    std::string time;  // empty: no time group
    std::string label;
  };
  const Case cases[] = {
      {1, 0, "Trap", "TableTutorialImage", "", "Good"},
      {1, 1, "Helmet", "TutoralBuff1", "8", "Let's go!"},
      {1, 2, "Collapsing table", "TableTutorialImage", "", "Good"},
      {2, 1, "Bigger dice", "TutorialEnemy1", "", "Got it!"},
      {0, 0, "Slider", "TableTutorialImage", "", "Good"},
  };
  // All cases run on one interface, so each also proves that the panel clears the previous one:
  // the collapsing table follows the helmet and must hide its picture and its time group.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the next check count exactly one pause for this check point.
    emitted.clear();
    ReachCheckPoint(c.stage, c.checkPoint);
    EXPECT_EQ(Names("Game.Pause").size(), 1u);
    EXPECT_TRUE(Shown(ui->Tutorial.TutorialParentObject));
    EXPECT_EQ(ui->Tutorial.TutorialName->text, c.name);
    EXPECT_FALSE(ui->Tutorial.TutoralDesc->text.empty());
    EXPECT_EQ(PictureShown(), c.picture);
    EXPECT_EQ(Shown(ui->Tutorial.TutoralTimeParent), !c.time.empty());
    if (!c.time.empty()) {
      EXPECT_EQ(ui->Tutorial.TutoralTimeText->text, c.time);
    }
    EXPECT_EQ(ui->Tutorial.TutorialOkText->text, c.label);
    EXPECT_FLOAT_EQ(ui->Global.BackgroundImage->color.a, 0.5f);
  }
  // The table pictures share one image object, so the object name above cannot tell them apart;
  // the sprite's name does.
  ReachCheckPoint(1, 0);
  EXPECT_EQ(ui->Tutorial.TableTutorialImage->sprite()->name, LocationPictures::kTrap);
  ReachCheckPoint(1, 2);
  EXPECT_EQ(ui->Tutorial.TableTutorialImage->sprite()->name, LocationPictures::kCollapsingTable);
  ReachCheckPoint(0, 0);
  EXPECT_EQ(ui->Tutorial.TableTutorialImage->sprite()->name, LocationPictures::kSlider);
}

TEST_F(TutorialPanelTest, TheOkButtonComesAfterASecondAndAHalfAndResumesTheGame) {
  // Switched on by hand, so the check below proves that reaching a check point hides the hint.
  ui->Tutorial.TapTutorial->SetActive(true);
  ReachCheckPoint(1, 1);
  EXPECT_FALSE(Shown(ui->Tutorial.TapTutorial));
  for (int frame = 0; frame < 44; ++frame) scene.Step(kFrame);  // 1.47 s
  EXPECT_FALSE(Shown(ui->Tutorial.TutoralOkButton));
  // Three more frames make 47/30 = 1.57 s, just past the second and a half that 44 frames stay
  // under.
  for (int frame = 0; frame < 3; ++frame) scene.Step(kFrame);
  ASSERT_TRUE(Shown(ui->Tutorial.TutoralOkButton));

  // Removes the pause emitted at the check point, so only the click's own event is compared.
  emitted.clear();
  ui->Tutorial.TutoralOkButton->Click();
  EXPECT_EQ(Names("Game."), std::vector<std::string>{"Game.Play"});
  EXPECT_FALSE(Shown(ui->Tutorial.TutorialParentObject));
  EXPECT_FLOAT_EQ(ui->Global.BackgroundImage->color.a, 0);

  ReachCheckPoint(1, 2);
  EXPECT_FALSE(Shown(ui->Tutorial.TutoralOkButton)) << "hidden again at the next check point";
}

TEST_F(TutorialPanelTest, TheTapHintShowsOnlyAtTheFirstStage) {
  GEMP::Emit(EventType::Game::LoadingFinish);  // the hint rides on the heads-up display
  // Stage 1 comes first, so the hint has to be absent and then appear, not merely stay on from the
  // start.
  for (const int stage : {1, 0}) {
    TutorialManager::CurrentStage() = stage;
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
    EXPECT_EQ(Shown(ui->Tutorial.TapTutorial), stage == 0) << stage;
  }
}

// The helmet lasts no time at all here.
class InstantBuffTutorialTest : public TutorialPanelTest {
 protected:
  void Tune(nlohmann::json& config) override {
    // Zeroes the first buff in each level's list, so the result does not depend on which level the
    // panel reads the duration from.
    for (auto& level : config["LevelDatasList"]) level["BuffList"][0]["Duration"] = 0;
  }
};

TEST_F(InstantBuffTutorialTest, ABuffWithoutDurationHidesTheTimeGroup) {
  ReachCheckPoint(1, 1);
  EXPECT_EQ(ui->Tutorial.TutorialName->text, "Helmet");
  EXPECT_FALSE(Shown(ui->Tutorial.TutoralTimeParent));
}
