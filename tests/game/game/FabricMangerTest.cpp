/*
 * Checks that the factory answers Fabric events by creating the matching template under the right
 * parent, and that it goes quiet once destroyed. The fixture puts a bare factory into a scene
 * without a game manager, so the events come from the test alone. An emitted event is handled
 * before GEMP::Emit returns, which is why the children are counted straight after it with no frame
 * in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game/GameFlowFixture.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Only the factory stands; each Fabric event is emitted by hand.
class FabricMangerTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    auto& object = scene.CreateObject("FabricManger");
    factory = &object.AddComponent<FabricManger>();
    factory->Managers = &scene.CreateObject("Managers");
    factory->Characters = &scene.CreateObject("Characters");
    factory->LevelPreview = &scene.CreateObject("LevelPreview");
    Frames(1);  // it registers at its start step
  }
};

}  // namespace

TEST_F(FabricMangerTest, EachEventCreatesItsTemplateUnderItsParent) {
  using F = EventType::Fabric;
  struct Case {
    EventValue event;
    const char* path;
    bool preview;
  };
  const Case cases[] = {
      {F::CreateInputManager, "InputManager", false},
      {F::CreateCharacterManager, "CharacterManagerForGame", false},
      {F::CreateLevelManager, "LevelManagerForGame", false},
      {F::CreateTutorialManager, "TutorialManager", false},
      {F::CreateLevelManagerForTutorial, "LevelManagerForTutorial", false},
      {F::CreateCharacterManagerForTutorial, "CharacterManagerForTutorial", false},
      {F::CreateAchievementManager, "AchievementManager", false},
      {F::CreateAnalyticsManager, "AnalyticsManager", false},
      {F::CreateUpdgradeManager, "UpgradeManager", false},
      {F::CreateLevelManagerForPreview, "LevelManagerForPreview", true},
      {F::CreateCharacterManagerForPreview, "CharacterManagerForPreview", true},
  };
  for (const Case& c : cases) {
    engine::GameObject* parent = c.preview ? factory->LevelPreview : factory->Managers;
    // The count before the event doubles as the index of the child it adds, since new children go
    // to the end.
    const std::size_t before = parent->childCount();
    GEMP::Emit(c.event);
    // Ends the test on a miss, as child(before) would then lie past the last child.
    ASSERT_EQ(parent->childCount(), before + 1) << c.path;
    EXPECT_EQ(parent->child(before)->name(), c.path);
  }
  // Nine manager rows and two preview rows give eleven children, so no event created a second
  // object under the other parent.
  EXPECT_EQ(factory->Managers->childCount() + factory->LevelPreview->childCount(), std::size(cases));
  EXPECT_THAT(Children(factory->Characters), IsEmpty());
}

TEST_F(FabricMangerTest, EventsWithoutAManagerCreateNothingAndTheUnimplementedOnesSaySo) {
  using F = EventType::Fabric;
  for (F event : {F::CreateCharacter, F::CreateBot, F::CreateLoadManager, F::CreateGenerationManager}) {
    GEMP::Emit(event);
  }
  EXPECT_THAT(Children(factory->Managers), IsEmpty());
  EXPECT_THAT(Children(factory->LevelPreview), IsEmpty());
  // Four events but two log lines: CreateCharacter and CreateBot pass silently, so the first line
  // already belongs to CreateLoadManager.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, Level::Error);
  EXPECT_THAT(lines[0].text, HasSubstr("CreateLoadManager is not implemented"));
  EXPECT_THAT(lines[1].text, HasSubstr("CreateGenerationManager is not implemented"));
}

TEST_F(FabricMangerTest, ADestroyedFactoryStopsAnswering) {
  // Taken before the destruction, because factory must not be read afterwards; Managers is a
  // separate scene object and outlives it.
  engine::GameObject* managers = factory->Managers;
  scene.Destroy(&factory->gameObject());
  Frames(1);
  GEMP::Emit(EventType::Fabric::CreateInputManager);
  EXPECT_THAT(Children(managers), IsEmpty());
}
