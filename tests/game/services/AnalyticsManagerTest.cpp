/*
 * Sends analytics events over the GEMP bus to an AnalyticsManager and compares, as lines of text,
 * what arrives at a recording client. The fixture creates the manager in a scene and empties the
 * call list, so a test sees only what its own events cause. A test emits an event with a payload
 * and then reads client.calls, and for refused resource amounts the logged lines too. The client
 * in use is a static setting of the manager, so the fixture installs its own before creating the
 * manager and puts the previous one back after destroying it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GEMP.h"
#include "core/messages/AnalyticsResource_Message.h"
#include "core/messages/EventAnalytics_Message.h"
#include "core/messages/UpgradeAnalytics_Message.h"
#include "engine/scene/Scene.h"
#include "game/core/BusTest.h"
#include "game/services/AnalyticsRecordingClient.h"
#include "services/AnalyticsManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Flow = AnalyticsResource_Message::FlowType;
using Item = AnalyticsResource_Message::ItemType;
using Id = AnalyticsResource_Message::ItemId;

// This helper and the three below fill only the fields that one event needs and leave the rest at
// their defaults, so the number in an expected line can be traced to a single field.
EventAnalytics_Message Skin(int skinId) {
  EventAnalytics_Message message;
  message.SkinId = skinId;
  return message;
}

EventAnalytics_Message LocationUnlocked(int locationId) {
  EventAnalytics_Message message;
  message.LocationId = locationId;
  return message;
}

EventAnalytics_Message Stage(int tutorialStage) {
  EventAnalytics_Message message;
  message.TutorialStage = tutorialStage;
  return message;
}

// The name goes in untouched, spaces included. The squeezed form in the expected lines, such as
// OldHarbourTown, is the manager's work.
EventAnalytics_Message Location(std::string name, int progress) {
  EventAnalytics_Message message;
  message.LocationName = std::move(name);
  message.LocationProgress = progress;
  return message;
}

class AnalyticsManagerTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    // The client has to be in place before the component is added, because adding the component is
    // what sends "initialize" to whichever client is in use.
    previous_ = AnalyticsManager::Use(&client);
    manager = &scene.CreateObject("AnalyticsManager", &managers).AddComponent<AnalyticsManager>();
    client.calls.clear();  // the initialisation, checked on its own
  }

  void TearDown() override {
    scene.Destroy(&managers);
    // The zero-length step lets the destruction take effect, so the manager is gone before the
    // client is swapped back and the bus is torn down.
    scene.Step(0);
    AnalyticsManager::Use(previous_);
    BusTest::TearDown();
  }

  AnalyticsRecordingClient client;
  engine::Scene scene;
  // Has to stay below the scene: members are initialised in order of declaration, and this one is
  // created in the scene.
  engine::GameObject& managers = scene.CreateObject("Managers");
  AnalyticsManager* manager = nullptr;

 private:
  AnalyticsClient* previous_ = nullptr;
};

TEST_F(AnalyticsManagerTest, EachEventReachesTheServiceWithItsExactIdsAndNames) {
  struct Case {
    EventValue event;
    Payload payload;
    // A list rather than one string, so that an event which must send nothing, such as
    // UnlockAchievement, fits the same table with an empty list.
    std::vector<std::string> expected;
  };
  using A = EventType::Analytics;
  // The rows also pin down the conversions. A skin id becomes part of the event id ("PickSkin:7"),
  // while an unlocked location or an upgrade level follows as a separate value. Upgrade::BuffTime
  // is reported as BuffDuration and Upgrade::Level as LevelUpRate. All spaces leave a location
  // name, at the ends as well as inside, and the progress becomes "Level_12". For the two collect
  // events the payload is a bool, where true means Normal and false means Increased.
  const Case cases[] = {
      {A::SettingsClick, {}, {"design UIClicks:Settings:Click"}},
      {A::CustomizeClick, {}, {"design UIClicks:Customization:Click"}},
      {A::LocationClick, {}, {"design UIClicks:Locations:Click"}},
      {A::PickSkin, Skin(7), {"design Customization:PickSkin:7"}},
      {A::PickSkin, Skin(12), {"design Customization:PickSkin:12"}},
      {A::LevelFailContinue, {}, {"design Level:Fail:Continue"}},
      {A::LevelFailTryAgain, {}, {"design Level:Fail:TryAgain"}},
      {A::UnlockAchievement, Skin(3), {}},
      {A::UnlockLocations, LocationUnlocked(3), {"design Unlock:Locations 3"}},
      {A::StartTutorialStage, Stage(2), {"design Tutorial:Stage2:Start"}},
      {A::CompleteTutorialStage, Stage(10), {"design Tutorial:Stage10:Complete"}},
      {A::LevelStart, Location("Sunny Beach", 0), {"progression start SunnyBeach Level_0"}},
      {A::LevelComplete, Location(" Old  Harbour Town ", 12), {"progression complete OldHarbourTown Level_12"}},
      {A::LevelFail, Location("Lagoon", 4), {"progression fail Lagoon Level_4"}},
      {A::Upgrade, UpgradeAnalytics_Message(Upgrade::OfflineIncome, 2), {"design Upgrade:OfflineIncome:Purchase 2"}},
      {A::Upgrade, UpgradeAnalytics_Message(Upgrade::BuffTime, 5), {"design Upgrade:BuffDuration:Purchase 5"}},
      {A::Upgrade, UpgradeAnalytics_Message(Upgrade::Level, 9), {"design Upgrade:LevelUpRate:Purchase 9"}},
      {A::UpgradeAD, UpgradeAnalytics_Message(Upgrade::OfflineIncome, 1), {"design Upgrade:OfflineIncome:AD 1"}},
      {A::UpgradeAD, UpgradeAnalytics_Message(Upgrade::BuffTime, 3), {"design Upgrade:BuffDuration:AD 3"}},
      {A::UpgradeAD, UpgradeAnalytics_Message(Upgrade::Level, 4), {"design Upgrade:LevelUpRate:AD 4"}},
      {A::LevelCompleteCollect, true, {"design LevelComplete:Collect:Normal"}},
      {A::LevelCompleteCollect, false, {"design LevelComplete:Collect:Increased"}},
      {A::OfflineIncomeCollect, true, {"design OfflineIncome:Collect:Normal"}},
      {A::OfflineIncomeCollect, false, {"design OfflineIncome:Collect:Increased"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event.FullName());
    // One manager and one client serve the whole table, so the calls of the previous row have to
    // go first.
    client.calls.clear();
    GEMP::Emit(c.event, c.payload);
    EXPECT_EQ(client.calls, c.expected);
  }
}

TEST_F(AnalyticsManagerTest, TheGamesResourceEventsReachTheServiceInMoney) {
  struct Case {
    AnalyticsResource_Message message;
    std::string expected;
  };
  // The message carries the flow, the item type, the item id and the amount, in that order. The
  // currency is not part of it: "Money" is added on the way to the service.
  const Case cases[] = {
      {{Flow::Sink, Item::Upgrade, Id::OfflineIncome, 40}, "resource sink Money 40 Upgrade OfflineIncome"},
      {{Flow::Sink, Item::Upgrade, Id::BuffDuration, 55}, "resource sink Money 55 Upgrade BuffDuration"},
      {{Flow::Sink, Item::Upgrade, Id::LevelUpRate, 70}, "resource sink Money 70 Upgrade LevelUpRate"},
      {{Flow::Source, Item::Reward, Id::OfflineIncome, 120}, "resource source Money 120 Reward OfflineIncome"},
      {{Flow::Source, Item::Reward, Id::Walkthrough, 9}, "resource source Money 9 Reward Walkthrough"},
      {{Flow::Source, Item::Customize, Id::AD, 150}, "resource source Money 150 Customize AD"},
      {{Flow::Source, Item::MainScreen, Id::AD, 150}, "resource source Money 150 MainScreen AD"},
      {{Flow::Sink, Item::Customize, Id::RandomSkin, 500}, "resource sink Money 500 Customize RandomSkin"},
  };
  for (const Case& c : cases) {
    client.calls.clear();
    GEMP::Emit(EventType::Analytics::Resource, c.message);
    EXPECT_THAT(client.calls, ElementsAre(c.expected));
  }
  // Accepted amounts must also stay silent in the log; the error line for a refused amount would
  // show up here.
  EXPECT_THAT(lines, IsEmpty());
}

TEST_F(AnalyticsManagerTest, ANonPositiveAmountSendsNothingAndWritesTheErrorLine) {
  // Zero is the boundary and is refused just like -5. The error line names the amount second,
  // although the message takes it last.
  GEMP::Emit(EventType::Analytics::Resource, AnalyticsResource_Message(Flow::Source, Item::Reward, Id::Walkthrough, 0));
  GEMP::Emit(EventType::Analytics::Resource,
             AnalyticsResource_Message(Flow::Sink, Item::Customize, Id::RandomSkin, -5));

  EXPECT_THAT(client.calls, IsEmpty());
  EXPECT_THAT(lines,
              ElementsAre(Line{Level::Error,
                               "Can't send analytics resource: FlowType: Source, Amount: 0, TypeValue: Reward, "
                               "IdValue: Walkthrough"},
                          Line{Level::Error,
                               "Can't send analytics resource: FlowType: Sink, Amount: -5, TypeValue: Customize, "
                               "IdValue: RandomSkin"}));
}

// An emitter that forgets its record, or an undefined flow, must not reach the service as
// made-up data (a zero skin, an empty location, a gain).
TEST_F(AnalyticsManagerTest, PayloadsOfTheWrongKindSendNothing) {
  using A = EventType::Analytics;
  for (EventValue event : {A::PickSkin, A::UnlockLocations, A::StartTutorialStage, A::LevelComplete, A::Upgrade,
                           A::UpgradeAD, A::LevelCompleteCollect, A::OfflineIncomeCollect, A::Resource}) {
    // A plain int is neither a message nor a bool. For the two collect events this matters most: a
    // 3 converted to true would be reported as a normal collect.
    GEMP::Emit(event, 3);
  }
  // In these two the payload has the right type but a value that cannot be reported: a flow that
  // is neither sink nor source, and an upgrade without a name for the event id.
  GEMP::Emit(A::Resource, AnalyticsResource_Message(Flow::Undefined, Item::Reward, Id::Walkthrough, 10));
  GEMP::Emit(A::Upgrade, UpgradeAnalytics_Message(static_cast<Upgrade>(7), 1));
  EXPECT_THAT(client.calls, IsEmpty());
}

TEST_F(AnalyticsManagerTest, TheServiceIsInitialisedOnceAtCreationAndTheBusLetsGoAtDestruction) {
  AnalyticsRecordingClient fresh;
  AnalyticsManager::Use(&fresh);
  engine::GameObject& object = scene.CreateObject("second", &managers);
  object.AddComponent<AnalyticsManager>();
  // Only the new manager initialises itself on the new client. Replacing the client does not make
  // the first manager do it again.
  EXPECT_THAT(fresh.calls, ElementsAre("initialize"));

  scene.Destroy(&object);
  // Both managers go, the fixture's as well, so the click emitted after the step has no listener
  // left. A manager still on the bus would add a design line to the calls.
  scene.Destroy(&manager->gameObject());
  scene.Step(0);
  GEMP::Emit(EventType::Analytics::SettingsClick);
  EXPECT_THAT(fresh.calls, ElementsAre("initialize"));
  EXPECT_THAT(client.calls, IsEmpty());
}

}  // namespace
