/*
 * Listeners are registered on the static event bus, events are emitted, and two records are
 * compared: calls, to which listeners append their name and method, and lines, which holds the
 * captured log output. The tests cover the lookup of interfaces, call order, repeated registration
 * and removal, and edits or further emissions made from inside a handler. A listener's onPlay or
 * onPause hook is what lets a test act in the middle of a dispatch.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BusTest.h"
#include "EventValuePrinting.h"
#include "TestListeners.h"
#include "core/EventInterface.h"
#include "core/GEMP.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class GEMPTest : public BusTest {
 protected:
  Calls calls;
};

TEST_F(GEMPTest, EmittingAValueNobodySubscribedToDoesNothing) {
  // With the threshold at events a traffic line would be written, so the empty lines show that a
  // value without a subscription is dropped before logging.
  LogSystem::LogImportanceParam = LogSystem::LogImportance::events;
  CameraListener camera("camera", calls);
  GEMP::AddAllInterfaceListeners(&camera);

  GEMP::Emit(EventType::Game::Play);

  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(lines, IsEmpty());
}

TEST_F(GEMPTest, RegistrationFindsEveryInterfaceOfTheRunTimeClass) {
  WinningListener winner("winner", calls);
  CameraListener camera("camera", calls);
  InputListener input("input", calls);
  GEMP::AddAllInterfaceListeners(&winner);  // IEventGame comes from its base class
  GEMP::AddAllInterfaceListeners(&camera);
  GEMP::AddAllInterfaceListeners(&input);

  GEMP::Emit(EventType::Game::Play);
  GEMP::Emit(EventType::Game::PlayerWin);
  GEMP::Emit(EventType::Level::ShowLevelPreview);  // number 4, like Game.Play
  GEMP::Emit(EventType::Camera::ShowLevelPreview);
  GEMP::Emit(EventType::Input::Right, -1);
  GEMP::Emit(EventType::InputPreview::Right, 7);  // a different group with the same name

  // Both ShowLevelPreview values reach methods named I_ShowLevelPreview, yet each calls just its
  // own listener, and InputPreview.Right adds nothing: the group counts, not only the name or
  // number.
  EXPECT_THAT(calls, ElementsAre("winner.PlayGame", "winner.PlayerWinGame", "winner.I_ShowLevelPreview",
                                 "camera.I_ShowLevelPreview", "input.Right:-1"));
}

TEST_F(GEMPTest, HandlersRunInRegistrationOrderAndReRegisteringMovesToTheEnd) {
  GameListener a("A", calls), b("B", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "B.PlayGame"));

  calls.clear();
  // The removal is needed for the move: registering a listener that is still registered leaves its
  // place unchanged.
  GEMP::RemoveAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::Emit(EventType::Game::Play);
  GEMP::Emit(EventType::Game::Pause);
  EXPECT_THAT(calls, ElementsAre("B.PlayGame", "A.PlayGame", "B.PauseGame", "A.PauseGame"));
}

TEST_F(GEMPTest, RegisteringAListenerThatIsStillRegisteredChangesNothing) {
  GameListener a("A", calls), b("B", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::AddAllInterfaceListeners(&a);

  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "B.PlayGame"));

  calls.clear();
  GEMP::RemoveAllInterfaceListeners(&a);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("B.PlayGame"));
}

TEST_F(GEMPTest, RemovingTwiceLogsTheErrorWithTheObjectsText) {
  GameListener b("B", calls);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::RemoveAllInterfaceListeners(&b);
  EXPECT_THAT(lines, IsEmpty());

  GEMP::RemoveAllInterfaceListeners(&b);
  EXPECT_THAT(lines, ElementsAre(Line{Level::Error, "You call remove all interface listners doubleB"}));
}

TEST_F(GEMPTest, DefaultTextFormNamesTheClassAndTheObject) {
  class Plain : public IEventGameWin {
   public:
    void PlayerWinGame(const Payload&) override {}
    void Dispose() override {}
  } plain;
  const std::string text = plain.ToString();
  EXPECT_THAT(text, HasSubstr("Plain"));
  EXPECT_THAT(text, HasSubstr(fmt::format("{}", static_cast<const void*>(&plain))));

  // plain was never registered, so this first removal already takes the error path and writes the
  // default text into the line.
  GEMP::RemoveAllInterfaceListeners(&plain);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "You call remove all interface listners double" + text);
}

TEST_F(GEMPTest, AfterEveryListenerIsRemovedEmittingLogsTheLineAndCallsNothing) {
  GameListener a("A", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::RemoveAllInterfaceListeners(&a);

  GEMP::Emit(EventType::Game::Play);  // below the initial threshold: no line
  EXPECT_THAT(lines, IsEmpty());

  LogSystem::LogImportanceParam = LogSystem::LogImportance::events;
  // Removal takes the last handler away but the value stays known to the bus, so a line is
  // written, unlike for a value that never had a subscriber. The line carries the bare name Play,
  // without the group.
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(lines, ElementsAre(Line{Level::Info, "Emmiting event:Play"}));
}

TEST_F(GEMPTest, DispatchRunsOverTheListAsItWasWhenItBegan) {
  GameListener a("A", calls), b("B", calls), late("late", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  // A runs first, so both edits happen while B is still waiting: B is called although already
  // removed, and late has to wait for the next emission.
  a.onPlay = [&] {
    GEMP::AddAllInterfaceListeners(&late);
    GEMP::RemoveAllInterfaceListeners(&b);
  };

  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "B.PlayGame"));

  calls.clear();
  // Without this the hook would run again and try to remove B a second time, which is an error.
  a.onPlay = nullptr;
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "late.PlayGame"));
}

TEST_F(GEMPTest, ClearingTheRegistryFromAHandlerLetsTheRunningDispatchFinish) {
  GameListener a("A", calls), b("B", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  a.onPlay = [] { GEMP::ClearAllEvents(); };

  GEMP::Emit(EventType::Game::Play);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "B.PlayGame"));
}

TEST_F(GEMPTest, EventsEmittedInsideAHandlerRunDepthFirst) {
  GameListener a("A", calls), b("B", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  // Play calls A, which emits Pause before B has seen Play; B answers Pause with Load, and both
  // LoadGame calls finish before the outer dispatch gets to B.PlayGame.
  a.onPlay = [] { GEMP::Emit(EventType::Game::Pause); };
  b.onPause = [] { GEMP::Emit(EventType::Game::Load); };

  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "A.PauseGame", "B.PauseGame", "A.LoadGame", "B.LoadGame", "B.PlayGame"));
}

TEST_F(GEMPTest, RemovalDuringANestedDispatchOfTheSameEventKeepsBothSnapshots) {
  GameListener a("A", calls), b("B", calls);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  int depth = 0;
  a.onPlay = [&] {
    // Only the first call goes on; without the guard the nested Play would call A and recurse
    // without end. The inner dispatch calls A and B, then B is removed, and the outer one still
    // calls B from its own snapshot.
    if (depth++ > 0) return;
    GEMP::Emit(EventType::Game::Play);
    GEMP::RemoveAllInterfaceListeners(&b);
  };

  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("A.PlayGame", "A.PlayGame", "B.PlayGame", "B.PlayGame"));
}

// Two methods of one interface bound to one value: impossible in the catalogue, so a double.
class IBoundTwice : public virtual IEventBase {
 public:
  virtual void First(const Payload& data) = 0;
  virtual void Second(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IBoundTwice, First, EventType::Game::Play),
      GEMP_BIND(IBoundTwice, Second, EventType::Game::Play),
  };
};

class BoundTwice : public RecordingListener, public IBoundTwice {
 public:
  using RecordingListener::RecordingListener;
  void First(const Payload&) override { Record("First"); }
  void Second(const Payload&) override { Record("Second"); }
};

TEST_F(GEMPTest, TwoMethodsOnOneValueLogTheErrorAndTheSecondCannotBeRemoved) {
  const EventInterface interfaces[] = {GEMP_INTERFACE(IBoundTwice)};
  BoundTwice twice("twice", calls);

  GEMP::AddInterfaceListeners(&twice, interfaces);
  EXPECT_THAT(lines,
              ElementsAre(Line{Level::Error, "Error: Don't use one ENUM in several Interface Methods!!! Enum: Play"}));
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("twice.First", "twice.Second"));

  calls.clear();
  // The removal takes First away and leaves Second subscribed with a pointer to twice, so twice
  // has to stay alive for the emission that follows.
  GEMP::RemoveAllInterfaceListeners(&twice);
  GEMP::Emit(EventType::Game::Play);
  EXPECT_THAT(calls, ElementsAre("twice.Second"));
}

TEST_F(GEMPTest, ObserverSeesEveryEmissionBeforeItsHandlers) {
  InputListener input("input", calls);
  GEMP::AddAllInterfaceListeners(&input);
  // The observer writes into the same list as the listener, so the order of entries proves that it
  // runs first. An emission without a payload reaches it as JSON null, even when no listener
  // exists.
  GEMP::SetEmitObserver([&](EventValue event, const Payload& payload) {
    calls.push_back("observed " + event.FullName() + " " + payload.ToJson().dump());
  });

  GEMP::Emit(EventType::Input::Left, 2);
  GEMP::Emit(EventType::Game::Play);  // nobody listens
  GEMP::SetEmitObserver(nullptr);
  GEMP::Emit(EventType::Input::Left, 3);

  EXPECT_THAT(calls, ElementsAre("observed Input.Left 2", "input.Left:2", "observed Game.Play null", "input.Left:3"));
}

}  // namespace
