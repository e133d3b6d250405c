/*
 * Plays finger input through whole frames and checks what reaches buttons, drag handlers, sliders
 * and game code. UiScene's helpers hand an input event to the scene and step it, and the event
 * system finds the object under the finger. A press that stays near its start may click on
 * release; one that moves past the threshold becomes a drag for the nearest handler up the tree.
 * The tests create the event system before their first press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Slider.h"

using engine::Button;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

namespace {

// Writes the drag calls it gets, with their positions.
class DragLog : public engine::Component, public engine::DragHandler {
 public:
  std::vector<std::string> calls;
  // Overwritten by each call, so after a drag it holds what OnEndDrag was given.
  PointerEventData last;
  void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
  void OnDrag(const PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(const PointerEventData& d) override { Note("end", d); }

 private:
  void Note(const char* what, const PointerEventData& d) {
    calls.push_back(what);
    last = d;
  }
};

}  // namespace

TEST(UiEventSystem, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  UiScene ui;
  ui.EventSystem();
  int okClicks = 0;
  int cancelClicks = 0;
  ui.ButtonBox("Ok", ui.canvas->gameObject(), {0, 0}, {200, 200}, &okClicks);
  ui.ButtonBox("Cancel", ui.canvas->gameObject(), {205, 0}, {200, 200}, &cancelClicks);

  ui.Tap({100, 100});
  EXPECT_EQ(okClicks, 1);

  ui.Press({100, 100});
  EXPECT_EQ(okClicks, 1) << "a press alone does not click";
  ui.Release({300, 100});  // slid onto the other button: neither clicks
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(cancelClicks, 0);

  ui.Press({600, 600});  // pressed on nothing, released on a button
  ui.Release({100, 100});
  EXPECT_EQ(okClicks, 1);

  // Press and cancel get a frame each, so the press is taken up before the cancel ends it.
  ui.scene.input().Press(0, {100, 100});
  ui.Frame();
  ui.scene.input().Cancel(0);
  ui.Frame();
  EXPECT_EQ(okClicks, 1) << "a cancelled touch does not click";
}

TEST(UiEventSystem, SmallWobblesStillClickAndAButtonTurnedOffMeanwhileDoesNot) {
  UiScene ui;
  ui.EventSystem();
  int clicks = 0;
  Button& button = ui.ButtonBox("Ok", ui.canvas->gameObject(), {0, 0}, {200, 200}, &clicks);
  ui.Press({100, 100});
  // About 5.8 pixels from the press, which is still under the default threshold.
  ui.Move({105, 103});
  ui.Release({105, 103});
  EXPECT_EQ(clicks, 1);

  ui.Press({100, 100});
  // The button was live when pressed; its state at the release decides.
  button.interactable = false;
  ui.Release({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(UiEventSystem, DraggingPastTheThresholdCancelsTheClickAndReachesTheNearestDragHandler) {
  UiScene ui;
  ui.EventSystem().dragThreshold = 20;
  GameObject& swipeArea = ui.Box("SwipeArea", {0, 0}, {1080, 1000});
  // The image gives the area something to hit; zero alpha hides it without stopping touches.
  swipeArea.AddComponent<engine::Image>().color.a = 0;
  auto& log = swipeArea.AddComponent<DragLog>();
  int clicks = 0;
  ui.ButtonBox("Cell", swipeArea, {100, 100}, {200, 200}, &clicks);

  ui.Press({150, 150});
  ui.Move({160, 150});  // under the threshold
  EXPECT_TRUE(log.calls.empty());
  ui.Move({250, 150});
  ui.Move({400, 160});
  ui.Release({420, 160});
  // The jump to 250 is 100 from the press, so it sends begin and a first drag; 400 sends another,
  // and the release at a new position sends a last drag before end.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
  EXPECT_EQ(log.last.pressPosition, (Vector2{150, 150}));
  EXPECT_EQ(log.last.position, (Vector2{420, 160}));
  EXPECT_EQ(clicks, 0);

  // A tap on the cell still clicks it and sends no drag.
  log.calls.clear();
  ui.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.calls.empty());
}

TEST(UiEventSystem, ADragTargetDestroyedMidDragHearsNothingMore) {
  UiScene ui;
  ui.EventSystem();
  GameObject& area = ui.Box("Area", {0, 0}, {1080, 1000});
  area.AddComponent<engine::Image>();
  area.AddComponent<DragLog>();
  ui.Press({100, 100});
  ui.Move({300, 100});
  // Destruction waits for the end of the frame, so area and its DragLog must not be used after the
  // next Frame.
  ui.scene.Destroy(&area);
  ui.Frame();  // gone at the end of this frame
  ui.Move({500, 100});
  ui.Release({500, 100});
  SUCCEED() << "no call reached the freed handler (ASan would report it)";
}

TEST(UiEventSystem, ASliderJumpsToThePressAndFollowsTheDrag) {
  UiScene ui;
  ui.EventSystem();
  GameObject& bar = ui.Box("Bar", {100, 100}, {800, 50});
  bar.AddComponent<engine::Image>();
  auto& slider = bar.AddComponent<engine::Slider>();
  std::vector<float> heard;
  slider.AddListener([&](float v) { heard.push_back(v); });

  ui.Press({300, 120});
  // (300 - 100) / 800 = 0.25, set by the press alone before any drag.
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  ui.Move({700, 120});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  ui.Move({2000, 120});  // past the end of the bar
  ui.Move({1500, 120});
  ui.Release({1500, 120});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  // 2000 and 1500 both clamp to 1, so the listener hears 1 once.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST(UiEventSystem, TellsGameInputWhichTouchesAreOnTheInterface) {
  UiScene ui;
  engine::UiEventSystem& events = ui.EventSystem();
  EXPECT_EQ(engine::UiEventSystem::current(), &events);
  // Covers x 0 to 200 and y 1720 to 1920: finger 0 lands inside it, finger 1 outside.
  ui.ButtonBox("Pause", ui.canvas->gameObject(), {0, 1720}, {200, 200}, nullptr);

  ui.scene.input().Press(0, {100, 1800});
  ui.scene.input().Press(1, {540, 500});
  ui.Frame();
  EXPECT_TRUE(events.IsPointerOverGameObject(0));
  EXPECT_FALSE(events.IsPointerOverGameObject(1));
  EXPECT_TRUE(events.IsPointerOverGameObject());

  ui.Move({540, 900}, 0);  // slid off the button, still held: still the interface's
  EXPECT_TRUE(events.IsPointerOverGameObject(0));
  ui.scene.input().Release(0, {540, 900});
  ui.scene.input().Release(1, {540, 500});
  // The first frame handles the releases; the second runs with no finger down.
  ui.Frame();
  ui.Frame();
  EXPECT_FALSE(events.IsPointerOverGameObject());
  EXPECT_FALSE(events.IsPointerOverGameObject(7));
}
