/*
 * Trigger detection is driven one simulated frame at a time, and the enter and exit lines it
 * produces are compared with the expected ones. A test places boxes through TriggerFixture, calls
 * Frame() so that overlaps are found, changes positions, parents, flags or lifetimes, and calls
 * Frame() again. A call yields just the lines of its own frame, so a pair that stays in touch
 * gives an empty result. Where the result of a Frame() is ignored, the call is there to settle the
 * state before the next change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TriggerFixture.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Log = std::vector<std::string>;

// The order matters as well as the content: in each pair the die's line comes before the table's.
// The tables stand 5 apart on z, so a single move takes the die off one and onto the other within
// the same frame.
TEST(Trigger, EnterAndExitReachBothSidesOnceEach) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 0, 0});
  f.Table("T1", {0, -0.5f, 0});
  f.Table("T2", {0, -0.5f, 5});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(T1)", "T1.enter(Die)"));
  EXPECT_THAT(f.Frame(), IsEmpty());
  // Hops to the next table: the old pair ends before the new one begins.
  f.MoveTo(die, {0, 0, 5});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(T1)", "T1.exit(Die)", "Die.enter(T2)", "T2.enter(Die)"));
  f.MoveTo(die, {0, 10, 5});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(T2)", "T2.exit(Die)"));
  EXPECT_THAT(f.Frame(), IsEmpty());
}

// Two conditions must hold together: a Rigidbody on at least one side and a trigger collider on at
// least one side. The centers are 0.5 apart in all the cases, so the boxes overlap and only the
// flags decide.
TEST(Trigger, APairCountsOnlyWithABodyOnOneSideAndATriggerOnEither) {
  struct Case {
    const char* name;
    bool dieTrigger, dieBody, tableTrigger;
    bool counts;
  };
  const Case cases[] = {
      {"trigger body, trigger table", true, true, true, true},
      {"solid body, trigger table", false, true, true, true},
      {"trigger body, solid table", true, true, false, true},
      {"both solid", false, true, false, false},
      {"no body", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerFixture f;
    f.Box("Die", {0, 0, 0}, c.dieTrigger, c.dieBody);
    f.Box("Table", {0, 0.5f, 0}, c.tableTrigger);
    // A counting pair gives two lines, one for each side, even when just one collider is a
    // trigger.
    EXPECT_EQ(f.Frame().size(), c.counts ? 2u : 0u);
  }
}

// Contact is inclusive: the die's bottom and the table's top both lie at y = 0, half a unit from
// their centers. Raising the die by 0.00001 opens a gap and must end the pair, so the overlap
// check has no room for a larger tolerance.
TEST(Trigger, BoxesSharingOnlyAFaceTouch) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 0.5f, 0});
  f.Table("Table", {0, -0.5f, 0});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
  f.MoveTo(die, {0, 0.50001f, 0});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(Table)", "Table.exit(Die)"));
}

// A search that starts from each body would come upon this pair twice, yet it must be reported
// once.
TEST(Trigger, TwoBodiesMakeOnePair) {
  TriggerFixture f;
  f.Die({0, 0, 0});
  f.Box("Bot", {0.5f, 0, 0}, true, true);
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Bot)", "Bot.enter(Die)"));
  EXPECT_THAT(f.Frame(), IsEmpty());
}

TEST(Trigger, CollidersOnTheBodysOwnObjectNeverPair) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 0, 0});
  die.AddComponent<BoxCollider>().isTrigger = true;
  EXPECT_THAT(f.Frame(), IsEmpty());
}

// The surviving die hears nothing either; the pair is simply dropped. Coming back counts as a new
// contact, so the enter is sent again although nothing has moved.
TEST(Trigger, ASwitchedOffOrDestroyedColliderLeavesWithoutAnExit) {
  struct Case {
    const char* name;
    std::function<void(GameObject& table)> leave;
    std::function<void(GameObject& table)> comeBack;  // null: gone for good
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& t) { t.GetComponent<BoxCollider>()->SetEnabled(false); },
       [](GameObject& t) { t.GetComponent<BoxCollider>()->SetEnabled(true); }},
      {"object deactivated", [](GameObject& t) { t.SetActive(false); }, [](GameObject& t) { t.SetActive(true); }},
      {"parent deactivated", [](GameObject& t) { t.parent()->SetActive(false); },
       [](GameObject& t) { t.parent()->SetActive(true); }},
      {"object destroyed", [](GameObject& t) { t.scene().Destroy(&t); }, nullptr},
      {"parent destroyed", [](GameObject& t) { t.scene().Destroy(t.parent()); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerFixture f;
    f.Die({0, 0, 0});
    GameObject& line = f.scene.CreateObject("Line");
    GameObject& table = f.Box("Table", {0, -0.5f, 0}, true, false, &line);
    f.Frame();
    c.leave(table);
    EXPECT_THAT(f.Frame(), IsEmpty());
    EXPECT_EQ(f.scene.physics().touchingCount(), 0u);
    // The table is gone after a destroy, so the reference to it must not be used again.
    if (!c.comeBack) continue;
    c.comeBack(table);
    EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
  }
}

TEST(Trigger, APairThatStopsCountingWhileBothAreLiveEndsWithAnExit) {
  struct Case {
    const char* name;
    std::function<void(GameObject& die, GameObject& table)> change;
  };
  const Case cases[] = {
      {"table turns solid (a collapsing table)",
       [](GameObject& die, GameObject& table) {
         // Both flags have to be cleared: with either one left set, the die's body would keep the
         // pair counting.
         die.GetComponent<BoxCollider>()->isTrigger = false;
         table.GetComponent<BoxCollider>()->isTrigger = false;
       }},
      {"body switched off", [](GameObject& die, GameObject&) { die.GetComponent<Rigidbody>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerFixture f;
    GameObject& die = f.Die({0, 0, 0});
    GameObject& table = f.Table("Table", {0, -0.5f, 0});
    f.Frame();
    c.change(die, table);
    EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(Table)", "Table.exit(Die)"));
  }
}

// The die overlaps both tables, but its pair with B has not been reported yet when A's callback
// runs. That pair must then give no enter at all, and the pair with A no exit.
TEST(Trigger, DestroyingFromACallbackSkipsTheDestroyedAndSendsThemNoExit) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 0, 0});
  GameObject& first = f.Table("A", {0, -0.5f, 0});
  GameObject& second = f.Table("B", {0, -0.5f, 0.5f});
  // The first table to hear of the die sinks it and the other table.
  first.GetComponent<TriggerLog>()->onEnter = [&](BoxCollider& other) {
    f.scene.Destroy(&other.gameObject());
    f.scene.Destroy(&second);
  };
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(A)", "A.enter(Die)"));
  EXPECT_THAT(f.Frame(), IsEmpty());
  EXPECT_EQ(f.scene.physics().touchingCount(), 0u);
  // Of the three colliders only A's is left.
  EXPECT_EQ(f.scene.physics().colliderCount(), 1u);
  (void)die;
}

TEST(Trigger, ACallbackMayMakeAndMoveCollidersForTheNextFrame) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 0, 0});
  GameObject& table = f.Table("Table", {0, -0.5f, 0});
  table.GetComponent<TriggerLog>()->onEnter = [&](BoxCollider&) {
    // The far tables stand at z = 100, 102 and so on up to 198 with a gap between neighbours, so
    // the die moved to 100 touches Far0 alone.
    for (int i = 0; i < 50; ++i) f.Table("Far" + std::to_string(i), {0, -0.5f, 100.0f + 2.0f * i});
    f.MoveTo(die, {0, 0, 100});
  };
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(Table)", "Table.exit(Die)", "Die.enter(Far0)", "Far0.enter(Die)"));
}

TEST(Trigger, RestingCollidersAreFoundWhereverTheirParentsMoveThem) {
  TriggerFixture f;
  f.Die({0, 0, 0});
  GameObject& line = f.scene.CreateObject("Line");
  line.transform().localPosition = {0, 0, 20};
  GameObject& table = f.Table("Table", {0, -0.5f, 0});
  // Passing false keeps the local position, so the table goes along with its parent to z = 20, out
  // of reach.
  table.SetParent(&line, false);
  EXPECT_THAT(f.Frame(), IsEmpty());
  // The pool places the line under the die.
  line.transform().localPosition = {0, 0, 0};
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
  // Growing the box's center away, then scaling the line so it reaches back.
  table.GetComponent<BoxCollider>()->center = {0, 0, 2};
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(Table)", "Table.exit(Die)"));
  // At scale 0.25 the center at 2 lands on z = 0.5 and the half depth shrinks to 0.125. The box
  // then spans 0.375 to 0.625 and meets the die, which ends at 0.5.
  line.transform().localScale = {1, 1, 0.25f};
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
}

// The die ends up 90 away from the water's center, so a search that judged reach by the size of
// the small tables would miss it.
TEST(Trigger, ALongBoxAmongManySmallOnesIsStillFound) {
  TriggerFixture f;
  GameObject& die = f.Die({0, 5, 0});
  for (int i = 0; i < 40; ++i) {
    std::string name = "T";  // appended, not "T" + ...: that trips a false -Wrestrict in GCC 12
    name += std::to_string(i);
    f.Table(name, {0, -0.5f, static_cast<float>(i) * 2});
  }
  GameObject& water = f.Box("Water", {0, 3, 0}, true);
  water.GetComponent<BoxCollider>()->size = {20, 1, 200};
  EXPECT_THAT(f.Frame(), IsEmpty());
  f.MoveTo(die, {0, 3, 90});
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Water)", "Water.enter(Die)"));
}

TEST(BoxCollider, WorldBoundsFollowPositionLossyScaleAndCenter) {
  engine::Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, -2};
  GameObject& child = scene.CreateObject("Child", &parent);
  child.transform().localPosition = {1, 0, 0};
  auto& box = child.AddComponent<BoxCollider>();
  box.center = {0, 1, 0};
  box.size = {1, 2, 3};
  BoxCollider::Bounds b = box.worldBounds();
  EXPECT_EQ(b.min, (Vector3{11, 0, -3}));
  EXPECT_EQ(b.max, (Vector3{13, 4, 3}));
}

// The table's local position stays the same throughout, so the line it hangs under decides whether
// it lies at z = 0 or under the die at z = 10.
TEST(Trigger, APooledTableMovedBetweenLinesIsFoundUnderItsNewLine) {
  TriggerFixture f;
  // The body's parts arrive in the other order here: the body before its box.
  GameObject& die = f.scene.CreateObject("Die");
  die.AddComponent<Rigidbody>();
  die.AddComponent<BoxCollider>().isTrigger = true;
  die.AddComponent<TriggerLog>(f.log);
  die.transform().localPosition = {0, 0, 10};

  GameObject* oldLine = &f.scene.CreateObject("Old");
  GameObject& newLine = f.scene.CreateObject("New");
  newLine.transform().localPosition = {0, 0, 10};
  GameObject& table = f.Box("Table", {0, -0.5f, 0}, true, false, oldLine);
  f.Box("Sibling", {3, -0.5f, 0}, true, false, oldLine);
  EXPECT_THAT(f.Frame(), IsEmpty());

  table.SetParent(&newLine, false);
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
  f.scene.Destroy(oldLine);
  f.Frame();
  // A line made in the old one's place (perhaps at its address) is not confused with it.
  GameObject& another = f.scene.CreateObject("Another");
  table.SetParent(&another, false);
  EXPECT_THAT(f.Frame(), ElementsAre("Die.exit(Table)", "Table.exit(Die)"));
  another.transform().localPosition = {0, 0, 10};
  EXPECT_THAT(f.Frame(), ElementsAre("Die.enter(Table)", "Table.enter(Die)"));
}
