/*
 * Feeds hand-made SDL events to the input mapper and checks what comes out on two sides: touches
 * in engine::Input, and requests to the program (pause, quit, resize, fullscreen) in WindowEvents.
 * Touches are read after TakeSnapshot, so a test feeds events, takes a snapshot and then looks; a
 * touch goes through its phases from one snapshot to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "frontend/InputMapper.h"

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// A window of 100 x 200 points drawn at 200 x 400 pixels (a high-density screen).
class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override { mapper_.SetSizes({100, 200}, {200, 400}); }
  // Starts from empty WindowEvents each time, so whatever is set in the result comes from this one
  // event.
  frontend::WindowEvents Feed(const SDL_Event& event) {
    frontend::WindowEvents events;
    mapper_.Handle(event, events);
    return events;
  }
  const engine::Touch& OnlyTouch() {
    EXPECT_EQ(input_.touchCount(), 1);
    return input_.GetTouch(0);
  }

  // Must stay above mapper_: members are built in the order they are declared, and the mapper is
  // built on this input.
  engine::Input input_;
  frontend::InputMapper mapper_{input_};
};

}  // namespace

TEST_F(InputMapperTest, MouseBecomesATouchInDrawablePixelsFromTheBottom) {
  EXPECT_EQ(input_.screenWidth(), 200);
  EXPECT_EQ(input_.screenHeight(), 400);
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50));
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Began);
  // (10, 50) in points is (20, 100) in pixels from the top; counted from the bottom, y is 400 -
  // 100 = 300.
  EXPECT_EQ(OnlyTouch().position, (engine::Vector2{20, 300}));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 50;
  Feed(motion);
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Moved);
  // From x 10 to 30 is 20 points, which is 40 pixels.
  EXPECT_EQ(OnlyTouch().deltaPosition, (engine::Vector2{40, 0}));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 30, 50));
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Ended);
}

TEST_F(InputMapperTest, MouseEventsMadeFromTouchesAreLeftToTheFingerEvents) {
  // SDL marks mouse events it makes from touches with this id. Were this one taken too, one finger
  // would give two touches and OnlyTouch would fail.
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().fingerId, frontend::InputMapper::kFirstTouchFinger);
  // SDL gives finger positions as fractions of the window from the top left: 0.25 * 200 = 50, and
  // 400 - 0.25 * 400 = 300.
  EXPECT_EQ(OnlyTouch().position, (engine::Vector2{50, 300}));
  Feed(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  input_.TakeSnapshot();
  // The lifted finger 77 is still listed in this snapshot, so finger 78 had to take the next
  // number.
  ASSERT_EQ(input_.touchCount(), 2);
  EXPECT_EQ(input_.GetTouch(1).fingerId, frontend::InputMapper::kFirstTouchFinger + 1);
  input_.TakeSnapshot();
  // The freed number goes to the next finger down.
  Feed(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
  input_.TakeSnapshot();
  ASSERT_EQ(input_.touchCount(), 2);
  EXPECT_EQ(input_.GetTouch(1).fingerId, frontend::InputMapper::kFirstTouchFinger);
}

TEST_F(InputMapperTest, ArrowsAndLettersTapTheirHalfOnce) {
  struct Case {
    SDL_Keycode key;
    float x;
  };
  for (const Case& c : {Case{SDLK_LEFT, 50}, Case{SDLK_a, 50}, Case{SDLK_RIGHT, 150}, Case{SDLK_d, 150}}) {
    engine::Input input;
    frontend::InputMapper mapper(input);
    mapper.SetSizes({100, 200}, {200, 400});
    frontend::WindowEvents events;
    mapper.Handle(Key(c.key), events);
    // The same key again, marked as a repeat by the system: it must add no second tap.
    mapper.Handle(Key(c.key, true), events);
    input.TakeSnapshot();
    ASSERT_EQ(input.touchCount(), 1) << c.key;
    // The tap lands in the middle of its half: a quarter or three quarters of the 200 pixels
    // across, and half of the 400 up.
    EXPECT_EQ(input.GetTouch(0).position, (engine::Vector2{c.x, 200})) << c.key;
    input.TakeSnapshot();
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended) << c.key;
    input.TakeSnapshot();
    EXPECT_EQ(input.touchCount(), 0) << "a held key repeats no tap";
  }
  EXPECT_TRUE(Feed(Key(SDLK_F11)).toggleFullscreen);
}

// Losing focus and minimising come together on most desktops: the game hears one pause, and one
// resume when it is back; a finger held meanwhile is cancelled.
TEST_F(InputMapperTest, FocusAndMinimisePauseOnceAndResumeOnce) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50));
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).pause, true);
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)).pause, std::nullopt);
  EXPECT_TRUE(mapper_.paused());
  input_.TakeSnapshot();
  // The press and its cancelling were both fed before the first snapshot; the cancelling is looked
  // for in the second.
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Canceled);
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_RESTORED)).pause, false);
  // The restore has already ended the pause, so pause stays unset here: no value means no change.
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).pause, std::nullopt);
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 50));
  input_.TakeSnapshot();
  EXPECT_EQ(input_.touchCount(), 0) << "the release of a cancelled press means nothing";
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_HIDDEN)).pause, true);
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_SHOWN)).pause, false) << "a hidden window comes back when shown";
}

TEST_F(InputMapperTest, ClosingTheWindowAsksToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Feed(quit).quit);
  EXPECT_TRUE(Feed(WindowEvent(SDL_WINDOWEVENT_CLOSE)).quit);
  EXPECT_TRUE(Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
}
