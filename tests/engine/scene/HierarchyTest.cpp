/*
 * Checks how objects hang together in a scene: how world placement follows from the parents, what
 * reparenting changes, how objects and components are found, and how templates are built by path.
 * Each test sets up a small tree of its own. The transform tests share one turned, moved and
 * scaled parent, so that a mistake in the order of scale, rotation and translation shows in the
 * numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/core/Console.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

using engine::Console;
using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Template;
using engine::Vector3;

namespace {

// Quarter turns built from floats do not come out exact, so world values are compared with this
// tolerance.
constexpr float kEps = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.z, expected.z, kEps);
}

// Rotations are equal up to sign.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
  // For unit quaternions the dot product is 1 when they are equal and -1 when one is the negative
  // of the other, which is the same rotation.
  EXPECT_NEAR(std::abs(dot), 1.0f, kEps);
}

// Takes over the console for as long as it lives and then gives the former sink back. The sink
// holds this object's address, so the object has to stay where it was made, and it has to be made
// before the code whose messages are wanted.
class ConsoleLines {
 public:
  ConsoleLines()
      : previous_(Console::SetSink([this](Console::Level level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
        })) {}
  ~ConsoleLines() { Console::SetSink(std::move(previous_)); }
  std::vector<std::pair<Console::Level, std::string>> lines_;

 private:
  // Declared after lines_, so that the list exists before the sink that writes to it is installed.
  Console::Sink previous_;
};

// Parent at (1, 2, 3), turned a quarter about y (x goes to -z), scaled 2.
GameObject& MakeTurnedParent(Scene& scene) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().localPosition = {1, 2, 3};
  parent.transform().localRotation = Quaternion::AngleAxis(90, {0, 1, 0});
  parent.transform().localScale = {2, 2, 2};
  return parent;
}

}  // namespace

TEST(Transform, WorldValuesComposeThroughTheParents) {
  Scene scene;
  GameObject& parent = MakeTurnedParent(scene);
  GameObject& child = scene.CreateObject("Child", &parent);
  child.transform().localPosition = {1, 0, 0};
  child.transform().localRotation = Quaternion::AngleAxis(90, {0, 1, 0});
  child.transform().localScale = {1, 3, 1};
  GameObject& grandchild = scene.CreateObject("Grandchild", &child);
  grandchild.transform().localPosition = {0, 0, 1};

  // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by the
  // parent's (1, 2, 3), which gives (1, 2, 1).
  ExpectNear(child.transform().position(), {1, 2, 1});
  ExpectSameRotation(child.transform().rotation(), Quaternion::AngleAxis(180, {0, 1, 0}));
  // The parent's 2 times the child's own 1, 3 and 1.
  ExpectNear(child.transform().lossyScale(), {2, 6, 2});
  ExpectNear(child.transform().forward(), {0, 0, -1});
  // One unit along the child's z is two world units along -z.
  ExpectNear(grandchild.transform().position(), {1, 2, -1});

  Vector3 p{0.5f, -2, 7};
  // Going out to world space and back must return the same point through all three levels, with
  // the uneven scale of the child among them.
  ExpectNear(grandchild.transform().InverseTransformPoint(grandchild.transform().TransformPoint(p)), p);
}

TEST(Transform, SetPositionAndSetRotationTakeWorldValues) {
  Scene scene;
  GameObject& parent = MakeTurnedParent(scene);
  GameObject& child = scene.CreateObject("Child", &parent);
  child.transform().SetPosition({5, 5, 5});
  child.transform().SetRotation(Quaternion::AngleAxis(30, {1, 0, 0}));
  ExpectNear(child.transform().position(), {5, 5, 5});
  ExpectSameRotation(child.transform().rotation(), Quaternion::AngleAxis(30, {1, 0, 0}));
  // From the world (5, 5, 5) the parent's (1, 2, 3) is taken off, leaving (4, 3, 2); undoing the
  // quarter turn gives (-2, 3, 4), and halving for the scale gives (-1, 1.5, 2).
  ExpectNear(child.transform().localPosition, {-1, 1.5f, 2});
}

TEST(Transform, SetParentKeepsWorldPlacementOnlyWhenAsked) {
  for (bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
    Scene scene;
    GameObject& parent = MakeTurnedParent(scene);
    GameObject& mover = scene.CreateObject("Mover");
    mover.transform().localPosition = {4, 0, 0};
    mover.transform().localRotation = Quaternion::AngleAxis(45, {0, 0, 1});
    mover.SetParent(&parent, worldPositionStays);
    ASSERT_EQ(mover.parent(), &parent);
    if (worldPositionStays) {
      ExpectNear(mover.transform().position(), {4, 0, 0});
      ExpectSameRotation(mover.transform().rotation(), Quaternion::AngleAxis(45, {0, 0, 1}));
    } else {
      ExpectNear(mover.transform().localPosition, {4, 0, 0});
      // With the local values kept, the same (4, 0, 0) is now read in the parent's space, so the
      // object jumps in the world to (1, 2, -5).
      ExpectNear(mover.transform().position(), parent.transform().TransformPoint({4, 0, 0}));
    }
  }
}

TEST(Hierarchy, SetParentAppendsAndRefusesToMoveUnderItsOwnSubtree) {
  Scene scene;
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B", &a);
  GameObject& c = scene.CreateObject("C", &a);
  GameObject& d = scene.CreateObject("D", &b);
  EXPECT_EQ(c.siblingIndex(), 1u);

  // D lies below A by way of B, so the move is refused and both ends keep the parents they had.
  a.SetParent(&d);  // would make a cycle
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(d.parent(), &b);

  b.SetParent(&c);
  EXPECT_EQ(a.childCount(), 1u);
  // B has left A, so C moves up from place 1 to place 0.
  EXPECT_EQ(c.siblingIndex(), 0u);
  EXPECT_EQ(c.child(0), &b);

  // A null parent makes the object a root, placed after the existing root A. B goes along as C's
  // child, which leaves A with none.
  c.SetParent(nullptr);
  ASSERT_EQ(scene.rootCount(), 2u);
  EXPECT_EQ(scene.root(1), &c);
  EXPECT_EQ(c.siblingIndex(), 1u);
  EXPECT_EQ(a.childCount(), 0u);
}

TEST(Hierarchy, FindFollowsAPathOfNames) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  scene.CreateObject("Panel", &root);  // a first "Panel" without the button
  GameObject& panel = scene.CreateObject("Panel", &root);
  GameObject& button = scene.CreateObject("Button", &panel);
  GameObject& label = scene.CreateObject("Label", &button);

  // Taking the first child with a matching name is not enough: the search has to go on to the
  // second "Panel" after the first has led nowhere.
  EXPECT_EQ(root.Find("Panel/Button"), &button);
  EXPECT_EQ(root.Find("Panel/Button/Label"), &label);
  EXPECT_EQ(panel.Find("Button"), &button);
  EXPECT_EQ(root.Find("Button"), nullptr);  // direct children only
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root.Find("Nothing/Button"), nullptr);
}

TEST(Hierarchy, FindObjectSearchesDepthFirstAndSkipsInactiveUnlessAsked) {
  Scene scene;
  GameObject& first = scene.CreateObject("First");
  GameObject& hidden = scene.CreateObject("Target", &first);
  // The "Target" below stays active by its own flag and is hidden through this parent alone.
  first.SetActive(false);
  GameObject& second = scene.CreateObject("Second");
  GameObject& shown = scene.CreateObject("Target", &second);

  EXPECT_EQ(scene.FindObject("Target"), &shown);
  // With inactive objects included, the whole subtree of First is searched before Second, so the
  // hidden one wins.
  EXPECT_EQ(scene.FindObject("Target", true), &hidden);
  EXPECT_EQ(scene.FindObject("Nobody", true), nullptr);
}

TEST(Hierarchy, GetComponentInChildrenLooksDepthFirstAndHonoursInactive) {
  Log log;
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& off = scene.CreateObject("Off", &root);
  Recorder& hidden = off.AddComponent<Recorder>(log, "hidden");
  off.SetActive(false);
  Recorder& shown = scene.CreateObject("On", &root).AddComponent<Recorder>(log, "shown");

  // Looks at the object itself and not at its children.
  EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &shown);
  // "Off" comes before "On" among the children, so it is found first as soon as inactive objects
  // count.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &hidden);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&shown}));
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&hidden, &shown}));
}

TEST(Resources, InstantiateByPathBuildsTheRegisteredTemplateUnderTheParent) {
  Log log;
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  // The build function receives the new root object and adds the components to it.
  EXPECT_TRUE(scene.resources().AddTemplate("Dice/Red", Template{"RedDie", [&](GameObject& root) {
                                                                   root.AddComponent<Recorder>(log, "die");
                                                                 }}));
  // A path that is taken keeps its first template; the object made below is still called "RedDie".
  EXPECT_FALSE(scene.resources().AddTemplate("Dice/Red", Template{"Impostor", nullptr}));

  GameObject* die = scene.Instantiate("Dice/Red", &parent);
  ASSERT_NE(die, nullptr);
  // The object is named after the template, not after the path.
  EXPECT_EQ(die->name(), "RedDie");
  EXPECT_EQ(die->parent(), &parent);
  EXPECT_EQ(log, (Log{"die.Awake", "die.OnEnable"}));
}

// The console is captured before the first failing call, so that each of the two failures is seen
// as one line.
TEST(Resources, InstantiateOfAMissingPathLogsAnErrorAndReturnsNull) {
  ConsoleLines console;
  Scene scene;
  scene.resources().AddTemplate("Dice/Red", Template{"RedDie", nullptr});
  EXPECT_EQ(scene.Instantiate("Dice/Blue"), nullptr);
  EXPECT_EQ(scene.Instantiate("dice/red"), nullptr);  // paths are exact
  // A failed call leaves no half-made object behind in the scene.
  EXPECT_EQ(scene.rootCount(), 0u);
  ASSERT_EQ(console.lines_.size(), 2u);
  EXPECT_EQ(console.lines_[0].first, Console::Level::Error);
  EXPECT_THAT(console.lines_[0].second, testing::HasSubstr("Dice/Blue"));
}
