/*
 * Checks which callbacks a component gets between its creation and its deletion, and in what
 * order. Recorder components write lines such as "a.Awake" to a log, which the tests compare as a
 * whole or sort by component. Added to an active object, a component wakes at once, but inside a
 * template's build it waits until the outermost build is done; Start waits for a Step. Destroy
 * marks an object and what hangs below it immediately, while OnDestroy and the removal come at the
 * end of the Step or with the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

using engine::GameObject;
using engine::Scene;
using engine::Template;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr float kFrame = 1.0f / 30;

// Every component sees OnEnable and OnDisable strictly alternating, ends disabled, and gets
// OnDestroy exactly once if and only if it woke, after its last OnDisable.
void ExpectBalanced(const Log& log) {
  // What the log has said so far about one component. The log is sorted by name, so two recorders
  // in one run must not share a name.
  struct State {
    bool enabled = false;
    int awakes = 0;
    int destroys = 0;
  };
  std::map<std::string, State> states;
  for (const auto& line : log) {
    // The name ends at the first dot, and the rest is the callback.
    std::string name = line.substr(0, line.find('.'));
    std::string step = line.substr(line.find('.') + 1);
    State& s = states[name];
    if (step == "Awake") ++s.awakes;
    if (step == "OnEnable") {
      EXPECT_FALSE(s.enabled) << name << " got OnEnable twice";
      EXPECT_EQ(s.destroys, 0) << name << " enabled after OnDestroy";
      s.enabled = true;
    }
    if (step == "OnDisable") {
      EXPECT_TRUE(s.enabled) << name << " got OnDisable without OnEnable";
      s.enabled = false;
    }
    if (step == "OnDestroy") {
      EXPECT_FALSE(s.enabled) << name << " destroyed while enabled";
      ++s.destroys;
    }
  }
  // Expects a log that covers the components' whole lives: one that is still enabled at the end
  // fails, so the check belongs after their destruction.
  for (const auto& [name, s] : states) {
    EXPECT_FALSE(s.enabled) << name << " never got its OnDisable";
    EXPECT_LE(s.awakes, 1) << name;
    // Also holds for a component that never woke, with 0 of each.
    EXPECT_EQ(s.destroys, s.awakes) << name;
  }
}

// Outside a template's build, a component on an active object has already had Awake and OnEnable
// when this returns, so hooks for those first calls can be set on the result only within a build.
Recorder& AddRecorder(GameObject& object, Log& log, std::string name) {
  return object.AddComponent<Recorder>(log, std::move(name));
}

}  // namespace

TEST(Lifecycle, InstantiateAwakensWholeTreeBeforeReturningAndStartsBeforeFirstUpdate) {
  Log log;
  Scene scene;
  Template source{"Root", [&](GameObject& root) {
                    AddRecorder(root, log, "a");
                    GameObject& child = root.scene().CreateObject("Child", &root);
                    AddRecorder(child, log, "b");
                    log.push_back("built");
                  }};
  scene.Instantiate(source);
  // "built" comes first, so adding the components did not wake them. The tree is then woken from
  // the root down, each component getting its Awake and its OnEnable before the next one's turn.
  EXPECT_EQ(log, (Log{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  scene.Step(kFrame);
  // Both starts come before the first update; a component does not go from its Start straight to
  // its Update.
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST(Lifecycle, NestedInstantiateWaitsForTheOuterBuildBeforeWaking) {
  Log log;
  Scene scene;
  Template inner{"Inner", [&](GameObject& root) { AddRecorder(root, log, "inner"); }};
  Template outer{"Outer", [&](GameObject& root) {
                   AddRecorder(root, log, "outer");
                   // Returns with the inner object still asleep, because the outer build is not
                   // finished.
                   root.scene().Instantiate(inner, &root);
                   log.push_back("outer built");
                 }};
  scene.Instantiate(outer);
  EXPECT_EQ(log, (Log{"outer built", "outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

TEST(Lifecycle, ComponentsOfInactiveObjectsSleepUntilTheObjectFirstBecomesActive) {
  Log log;
  Scene scene;
  GameObject& holder = scene.CreateObject("Holder");
  // Switched off before anything is put under it, so "c" cannot wake when its template is done.
  holder.SetActive(false);
  GameObject* tree = scene.Instantiate(Template{"Tree", [&](GameObject& root) {
                                                  AddRecorder(root, log, "a");
                                                  GameObject& child = root.scene().CreateObject("Child", &root);
                                                  child.SetActive(false);
                                                  AddRecorder(child, log, "b");
                                                }});
  scene.Instantiate(Template{"Held", [&](GameObject& root) { AddRecorder(root, log, "c"); }}, &holder);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));

  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"a.Start", "a.Update"}));

  log.clear();
  // Waking happens inside SetActive, before the next line runs, as the order of "b" and "c" in the
  // log shows.
  tree->Find("Child")->SetActive(true);
  holder.SetActive(true);
  EXPECT_EQ(log, (Log{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));

  log.clear();
  scene.Step(kFrame);
  // The newly woken ones start before any update of the frame, even before that of "a", which has
  // been running since the frame before.
  EXPECT_EQ(log, (Log{"b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));

  // A second activation is an OnEnable, not another Awake.
  log.clear();
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_EQ(log, (Log{"c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, ObjectActivatedWhileATemplateIsBeingBuiltWakesWithThatTemplate) {
  Log log;
  Scene scene;
  GameObject& sleeper = scene.CreateObject("Sleeper");
  sleeper.SetActive(false);
  AddRecorder(sleeper, log, "sleeper");
  scene.Instantiate(Template{"Waker", [&](GameObject& root) {
                               AddRecorder(root, log, "waker");
                               // The object is outside the template, but waking it has to wait for
                               // the build that is under way. It then comes after the template's
                               // own components.
                               sleeper.SetActive(true);
                             }});
  EXPECT_EQ(log, (Log{"waker.Awake", "waker.OnEnable", "sleeper.Awake", "sleeper.OnEnable"}));
}

TEST(Lifecycle, ComponentsMadeDuringStartStartInTheSameStepThoseMadeDuringUpdateNextFrame) {
  Log log;
  Scene scene;
  Recorder& a = AddRecorder(scene.CreateObject("A"), log, "a");
  // "b" is made while starts are being run and joins them, so it both starts and updates in this
  // frame.
  a.onStart = [&] { AddRecorder(scene.CreateObject("B"), log, "b"); };
  a.onUpdate = [&] {
    a.onUpdate = nullptr;
    // "c" is made when the starts of this frame are over. It wakes at once but has neither Start
    // nor Update until the next frame.
    AddRecorder(scene.CreateObject("C"), log, "c");
  };
  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "c.Awake", "c.OnEnable", "b.Update"}));
  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"c.Start", "a.Update", "b.Update", "c.Update"}));
}

// The order is that of creation and not of the tree: "b" keeps its place although it hangs under a
// parent.
TEST(Lifecycle, OnlyStartedActiveAndEnabledComponentsUpdateInCreationOrder) {
  Log log;
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  Recorder& a = AddRecorder(scene.CreateObject("A"), log, "a");
  AddRecorder(scene.CreateObject("B", &parent), log, "b");
  Recorder& c = AddRecorder(scene.CreateObject("C"), log, "c");
  Recorder& d = AddRecorder(scene.CreateObject("D"), log, "d");
  AddRecorder(scene.CreateObject("E"), log, "e");
  // It has already woken, but being disabled before the first Step holds its Start back until it
  // is enabled again.
  c.SetEnabled(false);
  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"a.Start", "b.Start", "d.Start", "e.Start", "a.Update", "b.Update", "d.Update", "e.Update"}));

  a.SetEnabled(false);
  parent.SetActive(false);
  d.gameObject().SetActive(false);
  c.SetEnabled(true);
  log.clear();
  scene.Step(kFrame);
  // Three kinds of silence at once: "a" is disabled itself, "b" is off through its parent and "d"
  // through its own object. "c" gets the Start it was owed and updates in the same frame, in its
  // old place before "e".
  EXPECT_EQ(log, (Log{"c.Start", "c.Update", "e.Update"}));
}

TEST(Lifecycle, DeactivatingAnAncestorDisablesItsSubtreeExceptWhatIsAlreadyOff) {
  Log log;
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& mid = scene.CreateObject("Mid", &root);
  GameObject& leaf = scene.CreateObject("Leaf", &mid);
  GameObject& off = scene.CreateObject("Off", &root);
  AddRecorder(root, log, "a");
  AddRecorder(mid, log, "b");
  // Off by its own flag, unlike "d" below, whose object is off. Neither of them may react when the
  // root is switched off and on.
  AddRecorder(mid, log, "disabled").SetEnabled(false);
  AddRecorder(leaf, log, "c");
  AddRecorder(off, log, "d");
  off.SetActive(false);
  log.clear();

  root.SetActive(false);
  EXPECT_EQ(log, (Log{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(leaf.activeInHierarchy());
  // The leaf's own flag is untouched by the ancestor, which is how it can come back when the root
  // does.
  EXPECT_TRUE(leaf.activeSelf());

  log.clear();
  root.SetActive(true);
  EXPECT_EQ(log, (Log{"a.OnEnable", "b.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, MovingUnderAnInactiveParentAndBackDisablesAndEnables) {
  Log log;
  Scene scene;
  GameObject& inactive = scene.CreateObject("Inactive");
  inactive.SetActive(false);
  GameObject& mover = scene.CreateObject("Mover");
  AddRecorder(mover, log, "m");
  log.clear();
  // The callbacks come from within SetParent, without a Step, because the move changes whether the
  // object is active in the hierarchy. Moving back gives OnEnable but no second Awake.
  mover.SetParent(&inactive);
  EXPECT_EQ(log, (Log{"m.OnDisable"}));
  mover.SetParent(nullptr);
  EXPECT_EQ(log, (Log{"m.OnDisable", "m.OnEnable"}));
}

TEST(Lifecycle, SetEnabledTogglesCallbacksOnlyWhileTheObjectIsActive) {
  Log log;
  Scene scene;
  Recorder& a = AddRecorder(scene.CreateObject("A"), log, "a");
  log.clear();
  a.SetEnabled(false);
  // Setting the value it already has does nothing.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnEnable"}));
  EXPECT_TRUE(a.isActiveAndEnabled());

  log.clear();
  a.gameObject().SetActive(false);
  // While the object is inactive these calls change the flag alone. The last one leaves it off, so
  // activating the object below brings no OnEnable.
  a.SetEnabled(false);
  a.SetEnabled(true);
  a.SetEnabled(false);
  EXPECT_EQ(log, (Log{"a.OnDisable"}));
  a.gameObject().SetActive(true);  // still disabled: nothing to enable
  EXPECT_EQ(log, (Log{"a.OnDisable"}));
  EXPECT_FALSE(a.isActiveAndEnabled());
}

// Callbacks that change activity or enabling from inside the lifecycle must not upset the
// pairing of OnEnable and OnDisable.
TEST(Lifecycle, OnEnableAndOnDisableStayPairedWhateverTheCallbacksDo) {
  // The cases differ in what they do to the lifecycle and are judged by one rule, ExpectBalanced,
  // instead of an exact log. That leaves open details such as whether a component wakes at all
  // when its object is switched off first.
  struct Case {
    const char* name;
    std::function<void(Scene&, Log&)> run;
  };
  const Case cases[] = {
      {"Awake disables its own component",
       [](Scene& scene, Log& log) {
         scene.Instantiate(Template{"T", [&](GameObject& root) {
                                      Recorder& r = AddRecorder(root, log, "t");
                                      // Awake runs before the first OnEnable, so disabling here
                                      // must keep that OnEnable from coming at all.
                                      r.onAwake = [&r] { r.SetEnabled(false); };
                                    }});
       }},
      {"Awake switches its component off and on again",
       [](Scene& scene, Log& log) {
         scene.Instantiate(Template{"T", [&](GameObject& root) {
                                      Recorder& r = AddRecorder(root, log, "t");
                                      r.onAwake = [&r] {
                                        // Off and on again within Awake has to end in one
                                        // OnEnable, not in two or none.
                                        r.SetEnabled(false);
                                        r.SetEnabled(true);
                                      };
                                    }});
       }},
      {"Awake deactivates its object",
       [](Scene& scene, Log& log) {
         scene.Instantiate(Template{"T", [&](GameObject& root) {
                                      // The object goes off between the turns of its two
                                      // components: "t" is in the middle of waking, and "u" comes
                                      // after it.
                                      AddRecorder(root, log, "t").onAwake = [&root] { root.SetActive(false); };
                                      AddRecorder(root, log, "u");
                                    }});
       }},
      {"OnEnable deactivates the object that is being activated",
       [](Scene& scene, Log& log) {
         GameObject& o = scene.CreateObject("O");
         Recorder& first = AddRecorder(o, log, "first");
         AddRecorder(o, log, "second");
         o.SetActive(false);
         first.onEnable = [&o, &first] {
           first.onEnable = nullptr;
           // Breaks off an activation from inside. "first" has just been enabled and must be
           // disabled again, while "second", still to come, must not be left enabled on an
           // inactive object.
           o.SetActive(false);
         };
         o.SetActive(true);
         scene.Step(kFrame);
       }},
      {"destroyed, then deactivated in the same frame",
       [](Scene& scene, Log& log) {
         GameObject& o = scene.CreateObject("O");
         AddRecorder(o, log, "r");
         scene.Destroy(&o);
         // Both the deactivation and the later destruction are grounds for OnDisable, but it may
         // come once only.
         o.SetActive(false);
         scene.Step(kFrame);
       }},
      {"destroyed, then its component disabled",
       [](Scene& scene, Log& log) {
         GameObject& o = scene.CreateObject("O");
         Recorder& r = AddRecorder(o, log, "r");
         scene.Destroy(&o);
         r.SetEnabled(false);
         scene.Step(kFrame);
       }},
      {"destroyed while inactive, then activated",
       [](Scene& scene, Log& log) {
         GameObject& o = scene.CreateObject("O");
         AddRecorder(o, log, "r");
         o.SetActive(false);
         scene.Destroy(&o);
         // Must not give the dying component an OnEnable that is left without its OnDisable.
         o.SetActive(true);
         scene.Step(kFrame);
       }},
      {"component added under an object that is already dying",
       [](Scene& scene, Log& log) {
         GameObject& dying = scene.CreateObject("Dying");
         scene.Destroy(&dying);
         // The new object is dying from birth. If its component wakes at all, it must also get its
         // OnDisable and OnDestroy.
         AddRecorder(scene.CreateObject("Late", &dying), log, "late");
         scene.Step(kFrame);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outlives the scene in the block below, whose destructor still delivers callbacks that write
    // to it.
    Log log;
    {
      Scene scene;
      c.run(scene, log);
    }
    ExpectBalanced(log);
  }
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameButSilencesTheSubtreeAtOnce) {
  Log log;
  Scene scene;
  int deleted = 0;
  Recorder& a = AddRecorder(scene.CreateObject("A"), log, "a");
  GameObject& target = scene.CreateObject("B");
  GameObject& child = scene.CreateObject("BChild", &target);
  AddRecorder(target, log, "b").deleted = &deleted;
  AddRecorder(child, log, "c").deleted = &deleted;
  // Gives the child a tween that is still running when its parent is destroyed.
  scene.tweens().Move(child.transform(), {5, 0, 0}, 1.0f);
  scene.Step(kFrame);

  a.onUpdate = [&] {
    scene.Destroy(&target);
    // The mark reaches the children inside the Destroy call, and their tweens go with it, long
    // before the objects themselves.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(scene.tweens().CountOn(child.transform()), 0u);
    log.push_back("destroy called");
  };
  log.clear();
  scene.Step(kFrame);
  // "b" and "c" would have updated after "a" in this frame but no longer do. Their own callbacks
  // wait for the end of the frame, where the whole subtree is disabled before the first OnDestroy.
  EXPECT_EQ(log, (Log{"a.Update", "destroy called", "b.OnDisable", "c.OnDisable", "b.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(scene.rootCount(), 1u);
  EXPECT_EQ(scene.FindObject("B", true), nullptr);
}

TEST(Lifecycle, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  Log log;
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  AddRecorder(o, log, "r");
  scene.Destroy(&o);
  scene.Destroy(&o);  // twice is harmless
  scene.Step(kFrame);
  // It had woken, so it gets the closing pair, once in spite of the two calls, but Start and
  // Update are skipped.
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, InactiveDyingObjectsGetOnDestroyWithoutOnDisableAndSleepersGetNothing) {
  Log log;
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& wasOn = scene.CreateObject("WasOn", &parent);
  AddRecorder(wasOn, log, "wasOn");
  wasOn.SetActive(false);
  GameObject& neverOn = scene.CreateObject("NeverOn", &parent);
  // Switched off before its component is added, so that component never wakes and has no end to be
  // told about. "wasOn" did wake and has already had its OnDisable, which leaves OnDestroy.
  neverOn.SetActive(false);
  AddRecorder(neverOn, log, "neverOn");
  log.clear();
  scene.Destroy(&parent);
  scene.Step(kFrame);
  EXPECT_EQ(log, (Log{"wasOn.OnDestroy"}));
}

TEST(Lifecycle, DestructionCallbacksFollowTheOrderOfTheDestroyCalls) {
  Log log;
  Scene scene;
  std::vector<GameObject*> objects;
  for (const char* name : {"p", "q", "r", "s", "t"}) {
    objects.push_back(&scene.CreateObject(name));
    objects.back()->AddComponent<Recorder>(log, name);
  }
  log.clear();
  // The numbers pick s, p, t, q, r, an order that is neither that of creation nor its reverse.
  for (int i : {3, 0, 4, 1, 2}) scene.Destroy(objects[static_cast<std::size_t>(i)]);
  scene.Step(kFrame);
  Log destroys;
  for (const auto& line : log) {
    // Leaves out the OnDisable lines, because only the order of the OnDestroy calls is compared.
    if (line.ends_with(".OnDestroy")) destroys.push_back(line);
  }
  EXPECT_EQ(destroys, (Log{"s.OnDestroy", "p.OnDestroy", "t.OnDestroy", "q.OnDestroy", "r.OnDestroy"}));
}

TEST(Lifecycle, ObjectsMadeOrMovedUnderADyingObjectDieWithItAndOneMovedOutStillDies) {
  Log log;
  Scene scene;
  int deleted = 0;
  GameObject& dying = scene.CreateObject("Dying");
  GameObject& leaving = scene.CreateObject("Leaving", &dying);
  GameObject& joining = scene.CreateObject("Joining");
  AddRecorder(leaving, log, "leaving").deleted = &deleted;
  AddRecorder(joining, log, "joining").deleted = &deleted;
  // Lets "leaving" and "joining" start and update once, so that their silence afterwards comes
  // from dying and not from being new.
  scene.Step(kFrame);

  scene.Destroy(&dying);
  GameObject& born = scene.CreateObject("Born", &dying);
  AddRecorder(born, log, "born").deleted = &deleted;
  GameObject* instance =
      scene.Instantiate(Template{"Instance", [&](GameObject& root) { AddRecorder(root, log, "instance").deleted = &deleted; }}, &dying);
  // A living object moved under a dying one is marked with it, while moving a marked one out does
  // not take the mark away.
  joining.SetParent(&dying);
  leaving.SetParent(nullptr);
  EXPECT_TRUE(born.IsDestroyed());
  EXPECT_TRUE(instance->IsDestroyed());
  EXPECT_TRUE(joining.IsDestroyed());
  EXPECT_TRUE(leaving.IsDestroyed());

  log.clear();
  scene.Step(kFrame);
  EXPECT_EQ(scene.rootCount(), 0u);
  // The leaving, joining, born and instantiated objects; the dying parent carries no recorder.
  EXPECT_EQ(deleted, 4);
  EXPECT_THAT(log, Each(Not(AnyOf(HasSubstr(".Start"), HasSubstr(".Update")))));
  EXPECT_THAT(StepsOf(log, "joining"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_THAT(StepsOf(log, "leaving"), ElementsAre("OnDisable", "OnDestroy"));
}

TEST(Lifecycle, DestroyingAParentAndItsChildInOneFrameDestroysEachOnce) {
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child first" : "parent first");
    Log log;
    Scene scene;
    int deleted = 0;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    AddRecorder(parent, log, "parent").deleted = &deleted;
    AddRecorder(child, log, "child").deleted = &deleted;
    // Whichever comes first, the child is reached twice, by its own call and through its parent,
    // and must still be deleted once.
    scene.Destroy(childFirst ? &child : &parent);
    scene.Destroy(childFirst ? &parent : &child);
    scene.Step(kFrame);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(scene.rootCount(), 0u);
    ExpectBalanced(log);
  }
}

TEST(Lifecycle, OnDestroyMayMoveDyingObjectsAroundAndDestroyMore) {
  Log log;
  int deleted = 0;
  {
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    GameObject& inner = scene.CreateObject("Inner", &a);
    GameObject& b = scene.CreateObject("B");
    GameObject& bystander = scene.CreateObject("Bystander");
    GameObject& adopted = scene.CreateObject("Adopted");
    // Runs while destruction is already under way. Of the objects it touches, "inner" and "b" are
    // dying and only change places, while "adopted" and "bystander" were alive until now and have
    // to be taken along.
    AddRecorder(a, log, "a").onDestroy = [&] {
      inner.SetParent(nullptr);  // an attempt to rescue it: it dies anyway
      b.SetParent(&a);
      adopted.SetParent(&a);
      scene.Destroy(&bystander);
    };
    AddRecorder(inner, log, "inner").deleted = &deleted;
    AddRecorder(b, log, "b").deleted = &deleted;
    AddRecorder(bystander, log, "bystander").deleted = &deleted;
    AddRecorder(adopted, log, "adopted").deleted = &deleted;
    scene.Destroy(&b);
    scene.Destroy(&a);
    scene.Step(kFrame);
    // The objects condemned during the callback go in the same Step and not a frame later.
    EXPECT_EQ(scene.rootCount(), 0u);
    EXPECT_EQ(deleted, 4);
  }
  ExpectBalanced(log);
  // It was alive through the starts and updates of this frame, so its log shows a full life ended
  // by the move under "a".
  EXPECT_THAT(StepsOf(log, "adopted"), ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));
}

TEST(Lifecycle, SceneDestructorDestroysEverything) {
  Log log;
  int deleted = 0;
  {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    AddRecorder(root, log, "root").deleted = &deleted;
    GameObject& off = scene.CreateObject("Off", &root);
    AddRecorder(off, log, "off").deleted = &deleted;
    // It gets its OnDisable here, before the log is cleared, so the end of the scene owes it
    // OnDestroy alone.
    off.SetActive(false);
    AddRecorder(scene.CreateObject("Fresh"), log, "fresh").deleted = &deleted;  // never stepped
    scene.Step(kFrame);
    // Added after the only Step, so the scene ends before this one could start. It still gets the
    // same closing pair as the others.
    AddRecorder(scene.CreateObject("Late"), log, "late").deleted = &deleted;
    log.clear();
  }
  EXPECT_EQ(deleted, 4);
  EXPECT_THAT(StepsOf(log, "root"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_THAT(StepsOf(log, "off"), ElementsAre("OnDestroy"));
  EXPECT_THAT(StepsOf(log, "fresh"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_THAT(StepsOf(log, "late"), ElementsAre("OnDisable", "OnDestroy"));
}

// Being disabled does not keep a component from hearing of pause and quit; what counts is that it
// has woken and that its object is active. So "wasOn" (inactive), "asleep" (never woke) and
// "dying" (already destroyed) stay silent.
TEST(Lifecycle, ApplicationPauseAndQuitReachAwakeComponentsOfActiveObjects) {
  Log log;
  Scene scene;
  AddRecorder(scene.CreateObject("On"), log, "on");
  AddRecorder(scene.CreateObject("Disabled"), log, "disabled").SetEnabled(false);
  GameObject& wasOn = scene.CreateObject("WasOn");
  AddRecorder(wasOn, log, "wasOn");
  wasOn.SetActive(false);
  GameObject& asleep = scene.CreateObject("Asleep");
  asleep.SetActive(false);
  AddRecorder(asleep, log, "asleep");
  GameObject& dying = scene.CreateObject("Dying");
  AddRecorder(dying, log, "dying");
  scene.Destroy(&dying);
  log.clear();

  scene.ApplicationPause(true);
  scene.ApplicationPause(false);
  scene.ApplicationQuit();
  EXPECT_EQ(log, (Log{"on.Pause(true)", "disabled.Pause(true)", "on.Pause(false)", "disabled.Pause(false)", "on.Quit",
                      "disabled.Quit"}));
}

// A pooled object dealt again: its components start again, in the tree's order, before their
// next update; one that never started starts once, when it first can.
TEST(Lifecycle, StartAgainRepeatsStartBeforeTheNextUpdateOnlyForWhatHadStarted) {
  Log log;
  Scene scene;
  GameObject& pooled = scene.CreateObject("Pooled");
  AddRecorder(pooled, log, "a");
  GameObject& asleep = scene.CreateObject("Asleep", &pooled);
  // Keeps "b" from waking and starting in the first Step, so it has no Start to repeat.
  asleep.SetActive(false);
  AddRecorder(asleep, log, "b");
  scene.Step(kFrame);
  pooled.SetActive(false);
  // Called while the object is inactive: the Step that follows must neither run the new Start nor
  // forget it.
  scene.StartAgain(pooled);
  scene.Step(kFrame);
  log.clear();
  pooled.SetActive(true);
  asleep.SetActive(true);
  scene.Step(kFrame);
  // "a" gets OnEnable and Start again but no second Awake. For "b" these are the first ones, and
  // its Start still takes its place after that of its parent.
  EXPECT_EQ(log, (Log{"a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}));
  log.clear();
  scene.Step(kFrame);
  // The request is used up by one Start and does not come back in later frames.
  EXPECT_EQ(log, (Log{"a.Update", "b.Update"}));
}
