/*
 * Checks when a click reaches a button's listeners, and that changing the listener list from
 * inside a listener leaves the click in progress unaffected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

using engine::Button;
using engine::GameObject;
using engine::Scene;

TEST(Button, ClickRunsTheListenersOnlyWhenInteractableAndActive) {
  struct Case {
    const char* name;
    std::function<void(Button&)> prepare;
    bool clicks;
  };
  const Case cases[] = {
      {"ready", [](Button&) {}, true},
      {"not interactable", [](Button& b) { b.interactable = false; }, false},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }, false},
      {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, false},
      {"parent inactive", [](Button& b) { b.gameObject().parent()->SetActive(false); }, false},
  };
  // Each case gets a new scene, so a state set by one prepare cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameObject& panel = scene.CreateObject("Panel");
    Button& button = scene.CreateObject("Button", &panel).AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.AddListener([&] { ++clicks; });
    c.prepare(button);
    EXPECT_EQ(button.Click(), c.clicks);
    // Two listeners are added, so an accepted click counts 2 and a refused one must run neither.
    EXPECT_EQ(clicks, c.clicks ? 2 : 0);
  }
}

TEST(Button, ListenersAddedOrRemovedDuringAClickTakeEffectFromTheNextClick) {
  Scene scene;
  Button& button = scene.CreateObject("Button").AddComponent<Button>();
  int first = 0;
  int added = 0;
  int removed = 0;
  button.AddListener([&] {
    ++first;
    if (first == 1) {
      // This removes the listener that is running, which then still uses its captures to add
      // another, so Click has to keep the callable alive until it returns.
      button.RemoveAllListeners();
      button.AddListener([&] { ++added; });
    }
  });
  button.AddListener([&] { ++removed; });
  button.Click();
  EXPECT_EQ(first, 1);
  // The second listener still runs although the first has already removed it, and the one just
  // added waits for the second click.
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(added, 0);
  button.Click();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(added, 1);
}
