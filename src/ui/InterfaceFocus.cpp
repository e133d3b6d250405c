#include "ui/InterfaceFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "ui/UserInterfaceManager.h"

namespace {

using engine::NavigationCommand;

// Buttons nearer than this in height stand in one row of the reading order.
constexpr float kRowTolerance = 10;
// Off the line of travel counts this much more than along it.
constexpr float kSidewaysWeight = 2;

engine::Rect ScreenRectOf(const engine::Button& button) {
  const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  return rect ? rect->ScreenRect() : engine::Rect{};
}

engine::Vector2 CenterOf(const engine::Button& button) { return ScreenRectOf(button).center(); }

float AreaOf(const engine::Button& button) {
  const engine::Vector2 size = ScreenRectOf(button).size();
  return size.x * size.y;
}

bool BeforeInReading(const engine::Button* a, const engine::Button* b) {
  const engine::Vector2 ca = CenterOf(*a);
  const engine::Vector2 cb = CenterOf(*b);
  if (std::abs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;  // screen y grows upwards
  return ca.x < cb.x;
}

// The main button: the largest, the first in reading order among equals.
engine::Button* MainButton(std::vector<engine::Button*> buttons) {
  std::ranges::sort(buttons, BeforeInReading);
  engine::Button* main = nullptr;
  for (engine::Button* button : buttons) {
    if (!main || AreaOf(*button) > AreaOf(*main) + 1) main = button;
  }
  return main;
}

// How far `to` lies from `from` in the direction, or a negative number when it is not that way.
float DistanceToward(engine::Vector2 from, engine::Vector2 to, NavigationCommand direction) {
  const engine::Vector2 d = to - from;
  float along = 0;
  float sideways = 0;
  switch (direction) {
    case NavigationCommand::Left: along = -d.x, sideways = d.y; break;
    case NavigationCommand::Right: along = d.x, sideways = d.y; break;
    case NavigationCommand::Up: along = d.y, sideways = d.x; break;
    case NavigationCommand::Down: along = -d.y, sideways = d.x; break;
    default: return -1;
  }
  if (along < 1) return -1;
  return along + kSidewaysWeight * std::abs(sideways);
}

}  // namespace

bool InterfaceFocus::IsReachable(engine::Scene& scene, const engine::Button* button) {
  if (!button || !button->IsClickable()) return false;
  const engine::Rect rect = ScreenRectOf(*button);
  const engine::Vector2 center = rect.center();
  const auto& input = scene.input();
  if (rect.size().x <= 0 || center.x < 0 || center.y < 0 || center.x > static_cast<float>(input.screenWidth()) ||
      center.y > static_cast<float>(input.screenHeight())) {
    return false;
  }
  return engine::UiRaycaster::ClickTarget(engine::UiRaycaster::Raycast(scene, center)) == button;
}

std::vector<engine::Button*> InterfaceFocus::Reachable() const {
  std::vector<engine::Button*> reachable;
  engine::Scene& scene = ui_.scene();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    for (engine::Button* button : scene.root(i)->GetComponentsInChildren<engine::Button>()) {
      if (IsReachable(scene, button)) reachable.push_back(button);
    }
  }
  return reachable;
}

void InterfaceFocus::Update() {
  const engine::Input& input = ui_.scene().input();
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase == engine::TouchPhase::Began) Hide();
  }
  for (NavigationCommand command : input.commands()) Handle(command);
  if (shown_) PlaceFrame();
}

void InterfaceFocus::Handle(NavigationCommand command) {
  if (command == NavigationCommand::Back) {
    ui_.GoBack();
    return;
  }
  if (ui_.IsLevelRunning()) return;
  const std::vector<engine::Button*> buttons = Reachable();
  const bool lost = std::ranges::find(buttons, focused_) == buttons.end();
  if (!shown_ || lost) {
    // The first key only shows where the focus is; nothing is pressed unseen.
    shown_ = true;
    focused_ = MainButton(buttons);
    return;
  }
  switch (command) {
    case NavigationCommand::Submit: focused_->Click(); break;
    case NavigationCommand::Next: Step(buttons, 1); break;
    case NavigationCommand::Previous: Step(buttons, -1); break;
    default: Move(buttons, command); break;
  }
}

void InterfaceFocus::Move(const std::vector<engine::Button*>& buttons, NavigationCommand direction) {
  const engine::Vector2 from = CenterOf(*focused_);
  engine::Button* best = nullptr;
  float bestDistance = 0;
  for (engine::Button* button : buttons) {
    const float distance = DistanceToward(from, CenterOf(*button), direction);
    if (button == focused_ || distance < 0) continue;
    if (!best || distance < bestDistance) {
      best = button;
      bestDistance = distance;
    }
  }
  if (best) focused_ = best;
}

void InterfaceFocus::Step(std::vector<engine::Button*> buttons, int by) {
  std::ranges::sort(buttons, BeforeInReading);
  const auto at = std::ranges::find(buttons, focused_) - buttons.begin();
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  focused_ = buttons[static_cast<std::size_t>(((at + by) % count + count) % count)];
}

// A screen that changed under the focus (a press opened another) gets its own main button; in
// play the frame stays off the field.
void InterfaceFocus::PlaceFrame() {
  engine::GameObject* frame = ui_.Global.FocusFrame;
  const bool inPlay = ui_.IsLevelRunning();
  if (inPlay) focused_ = nullptr;  // the next screen starts on its own main button
  if (!inPlay) {
    // Looked up before it is touched: the button may be gone with its screen.
    const std::vector<engine::Button*> buttons = Reachable();
    if (std::ranges::find(buttons, focused_) == buttons.end()) focused_ = MainButton(buttons);
  }
  const bool drawn = !inPlay && focused_;
  if (frame->activeSelf() != drawn) frame->SetActive(drawn);
  if (!drawn) return;
  auto* rect = frame->GetComponent<engine::RectTransform>();
  const auto* target = focused_->gameObject().GetComponent<engine::RectTransform>();
  if (!rect || !target) return;
  const engine::Rect around = target->CanvasRect();
  rect->anchoredPosition = around.center();
  rect->sizeDelta = around.size() + engine::Vector2{2 * kFrameMargin, 2 * kFrameMargin};
}

void InterfaceFocus::Hide() {
  shown_ = false;
  if (ui_.Global.FocusFrame->activeSelf()) ui_.Global.FocusFrame->SetActive(false);
}
