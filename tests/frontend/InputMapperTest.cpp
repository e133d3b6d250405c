/*
 * Feeds hand-made SDL events to the InputMapper and checks what reaches the engine's input and
 * what is reported back for the window. Touches and navigation commands go into the shared Input
 * and are read only after TakeSnapshot, which stands for the start of a frame. Requests such as
 * quit, pause, resize and fullscreen come back at once in the WindowEvents that Feed returns. The
 * order of feeding and snapshots therefore matters in each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"
#include "frontend/InputMapper.h"

namespace {

// Positions are in window points, not pixels. The device id defaults to 0, an ordinary mouse;
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// The zeroed event leaves the modifiers empty; a test that needs Shift sets them afterwards.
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

// SDL gives finger positions as fractions of the window from 0 to 1, counted from the top left,
// unlike the mouse's points.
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
  // Sizes must be set before events are fed, since they give the scale from points to pixels and
  // the height from which y is flipped.
  void SetUp() override { mapper_.SetSizes({100, 200}, {200, 400}); }
  // Each call starts from fresh WindowEvents, so the result shows what this one event caused,
  // while the mapper keeps its state between calls.
  frontend::WindowEvents Feed(const SDL_Event& event) {
    frontend::WindowEvents events;
    mapper_.Handle(event, events);
    return events;
  }
  // Uses EXPECT because an ASSERT cannot be used in a function that returns a value; the test goes
  // on after a wrong count.
  const engine::Touch& OnlyTouch() {
    EXPECT_EQ(input_.touchCount(), 1);
    return input_.GetTouch(0);
  }

  // Must be declared before the mapper, which is constructed with a reference to it.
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
  // Two pixels to a point: x is 10 * 2 = 20, and y, counted from the bottom, is 400 - 50 * 2 =
  // 300.
  EXPECT_EQ(OnlyTouch().position, (engine::Vector2{20, 300}));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 50;
  Feed(motion);
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Moved);
  // From x = 10 to x = 30 is 20 points, so 40 pixels; y is unchanged.
  EXPECT_EQ(OnlyTouch().deltaPosition, (engine::Vector2{40, 0}));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 30, 50));
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Ended);
}

TEST_F(InputMapperTest, MouseEventsMadeFromTouchesAreLeftToTheFingerEvents) {
  // Both events describe one press. If the mouse copy were taken as well, OnlyTouch would count
  // two touches.
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().fingerId, frontend::InputMapper::kFirstTouchFinger);
  // A quarter of 200 pixels is 50; a quarter down from the top of 400 leaves 300.
  EXPECT_EQ(OnlyTouch().position, (engine::Vector2{50, 300}));
  Feed(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  input_.TakeSnapshot();
  ASSERT_EQ(input_.touchCount(), 2);
  // The first finger is still listed in the frame in which it is lifted, so its number is not free
  // yet and the second finger gets the next one.
  EXPECT_EQ(input_.GetTouch(1).fingerId, frontend::InputMapper::kFirstTouchFinger + 1);
  // This frame drops the lifted finger. Only then can its number be given to another.
  input_.TakeSnapshot();
  // The freed number goes to the next finger down.
  Feed(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
  input_.TakeSnapshot();
  ASSERT_EQ(input_.touchCount(), 2);
  EXPECT_EQ(input_.GetTouch(1).fingerId, frontend::InputMapper::kFirstTouchFinger);
}

SDL_Event ControllerButton(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = button;
  return event;
}

// In SDL the id means different things: a device index when a controller is added, an instance id
// when one is removed.
SDL_Event ControllerDevice(Uint32 type, Sint32 which) {
  SDL_Event event{};
  event.type = type;
  event.cdevice.which = which;
  return event;
}

// Keys and controller buttons become one navigation command each, no touch; a held key repeats
// none, and keys that mean nothing to the game give nothing.
TEST_F(InputMapperTest, KeysAndControllerButtonsBecomeNavigationCommands) {
  using Command = engine::NavigationCommand;
  struct Case {
    const char* name;
    SDL_Event event;
    std::vector<Command> commands;
  };
  SDL_Event shiftTab = Key(SDLK_TAB);
  shiftTab.key.keysym.mod = KMOD_LSHIFT;
  const Case cases[] = {
      {"left arrow", Key(SDLK_LEFT), {Command::Left}},
      {"A", Key(SDLK_a), {Command::Left}},
      {"right arrow", Key(SDLK_RIGHT), {Command::Right}},
      {"D", Key(SDLK_d), {Command::Right}},
      {"up arrow", Key(SDLK_UP), {Command::Up}},
      {"down arrow", Key(SDLK_DOWN), {Command::Down}},
      {"tab", Key(SDLK_TAB), {Command::Next}},
      {"shift tab", shiftTab, {Command::Previous}},
      {"return", Key(SDLK_RETURN), {Command::Submit}},
      {"keypad enter", Key(SDLK_KP_ENTER), {Command::Submit}},
      {"space", Key(SDLK_SPACE), {Command::Submit}},
      {"escape", Key(SDLK_ESCAPE), {Command::Back}},
      {"android back", Key(SDLK_AC_BACK), {Command::Back}},
      {"held return", Key(SDLK_RETURN, true), {}},
      {"Q", Key(SDLK_q), {}},
      {"d-pad left", ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {Command::Left}},
      {"left shoulder", ControllerButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), {Command::Left}},
      {"d-pad right", ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), {Command::Right}},
      {"right shoulder", ControllerButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), {Command::Right}},
      {"d-pad up", ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP), {Command::Up}},
      {"d-pad down", ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), {Command::Down}},
      {"controller A", ControllerButton(SDL_CONTROLLER_BUTTON_A), {Command::Submit}},
      {"controller B", ControllerButton(SDL_CONTROLLER_BUTTON_B), {Command::Back}},
      {"controller start", ControllerButton(SDL_CONTROLLER_BUTTON_START), {Command::Back}},
      {"controller X", ControllerButton(SDL_CONTROLLER_BUTTON_X), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Feed(c.event);
    // The command can be read only once a snapshot has been taken; the second snapshot below must
    // clear it again.
    input_.TakeSnapshot();
    EXPECT_EQ(input_.commands(), c.commands);
    EXPECT_EQ(input_.touchCount(), 0);
    input_.TakeSnapshot();
    EXPECT_TRUE(input_.commands().empty()) << "a command lasts one frame";
  }
  // Fullscreen concerns the window and not the game, so it is reported through the returned
  // events.
  EXPECT_TRUE(Feed(Key(SDLK_F11)).toggleFullscreen);
}

// Plugging in and out: a device that cannot be opened, or one never opened, changes nothing.
TEST_F(InputMapperTest, ControllersThatCannotBeOpenedOrWereNeverOpenedAreIgnored) {
  // Without controllers enabled, the counts of zero below would prove nothing.
  ASSERT_TRUE(mapper_.EnableControllers());
  Feed(ControllerDevice(SDL_CONTROLLERDEVICEADDED, 99));
  EXPECT_EQ(mapper_.controllerCount(), 0u);
  Feed(ControllerDevice(SDL_CONTROLLERDEVICEREMOVED, 12345));
  EXPECT_EQ(mapper_.controllerCount(), 0u);
}

// Losing focus and minimising come together on most desktops: the game hears one pause, and one
// resume when it is back; a finger held meanwhile is cancelled.
TEST_F(InputMapperTest, FocusAndMinimisePauseOnceAndResumeOnce) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50));
  // The pause field has three states: true asks for a pause, false for a resume, and nullopt says
  // that this event changes nothing.
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).pause, true);
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)).pause, std::nullopt);
  EXPECT_TRUE(mapper_.paused());
  // The press was fed before focus was lost, so the first snapshot takes up its beginning and the
  // second shows the cancellation.
  input_.TakeSnapshot();
  input_.TakeSnapshot();
  EXPECT_EQ(OnlyTouch().phase, engine::TouchPhase::Canceled);
  // The first sign of return resumes the game, and the focus event after it has nothing left to
  // report.
  EXPECT_EQ(Feed(WindowEvent(SDL_WINDOWEVENT_RESTORED)).pause, false);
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
