/*
 * Turns raw touches into presses, drags and clicks on UI components. Process first forgets fingers
 * that vanished, then sends each touch to Press when it begins, to Track while it is held and on
 * to Lift when it ends. Between frames pointers_ remembers what each finger landed on. Callbacks
 * can destroy targets or switch the system off, so kept targets are checked with IsLive before
 * later use, and fingers are looked up again by id after a callback.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

UiEventSystem* currentSystem = nullptr;

// Compares addresses only and never follows component, which may no longer exist.
bool Holds(const GameObject& object, const Component* component) {
  for (const auto& c : object.components()) {
    if (c.get() == component) return true;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (Holds(*object.child(i), component)) return true;
  }
  return false;
}

}  // namespace

UiEventSystem* UiEventSystem::current() { return currentSystem; }

void UiEventSystem::OnEnable() { currentSystem = this; }

void UiEventSystem::OnDisable() {
  // Another system may have been enabled since; that one stays current.
  if (currentSystem == this) currentSystem = nullptr;
  pointers_.clear();
}

void UiEventSystem::Update() { Process(scene().input().touches()); }

UiHit UiEventSystem::Raycast(Vector2 screenPoint) const { return UiRaycaster::Raycast(scene(), screenPoint); }

bool UiEventSystem::IsLive(const Component* component) const {
  // Targets are kept across frames while their objects may be destroyed; only a pointer found
  // in the tree again is safe to touch.
  if (!component) return false;
  const Scene& owner = scene();
  for (std::size_t i = 0; i < owner.rootCount(); ++i) {
    if (Holds(*owner.root(i), component)) {
      return !component->gameObject().IsDestroyed() && component->isActiveAndEnabled();
    }
  }
  return false;
}

UiEventSystem::Pointer* UiEventSystem::FindPointer(int fingerId) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.fingerId == fingerId; });
  return it == pointers_.end() ? nullptr : &*it;
}

const UiEventSystem::Pointer* UiEventSystem::FindPointer(int fingerId) const {
  return const_cast<UiEventSystem*>(this)->FindPointer(fingerId);
}

void UiEventSystem::Process(const std::vector<Touch>& touches) {
  DropVanished(touches);
  for (const Touch& touch : touches) {
    Pointer* pointer = FindPointer(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      // A finger we missed lifting (Process skipped a frame) starts over.
      if (pointer) std::erase_if(pointers_, [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
      Press(touch);
      continue;
    }
    // Fingers already down when the system came up are not ours.
    if (!pointer) continue;
    // Runs for the final touch as well, so the last movement reaches OnDrag before OnEndDrag, and
    // a quick flick can still become a drag instead of a click.
    Track(*pointer, touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // A drag callback may have switched the system off, which forgets every finger.
      const Pointer* stillHeld = FindPointer(touch.fingerId);
      if (!stillHeld) continue;
      // A click may run anything; work on a copy and forget the finger first.
      Pointer lifted = *stillHeld;
      std::erase_if(pointers_, [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
      Lift(lifted, touch);
    }
  }
}

// A finger missing from the list is forgotten without a click, since nothing says where or how it
// was lifted.
void UiEventSystem::DropVanished(const std::vector<Touch>& touches) {
  std::erase_if(pointers_, [&](const Pointer& p) {
    return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
  });
}

void UiEventSystem::Press(const Touch& touch) {
  UiHit hit = Raycast(touch.position);
  Pointer pointer;
  pointer.fingerId = touch.fingerId;
  pointer.pressPosition = touch.position;
  pointer.lastPosition = touch.position;
  pointer.pressedOnUi = static_cast<bool>(hit);
  pointer.pressed = UiRaycaster::ClickTarget(hit);
  pointer.dragTarget = UiRaycaster::DragTarget(hit);
  // Stored before the callback: if that switches the system off, pointers_ is cleared, and adding
  // the finger afterwards would bring it back.
  pointers_.push_back(pointer);
  if (auto* down = dynamic_cast<PointerDownHandler*>(pointer.dragTarget)) {
    down->OnPointerDown({touch.position, touch.position, {}});
  }
}

void UiEventSystem::Track(Pointer& pointer, const Touch& touch) {
  Vector2 delta = touch.position - pointer.lastPosition;
  pointer.lastPosition = touch.position;
  // Here pressed is kept, so with nothing to drag, movement alone does not cancel a click; Lift
  // decides by where the finger comes up.
  if (!IsLive(pointer.dragTarget)) {
    pointer.dragTarget = nullptr;
    pointer.dragging = false;
    return;
  }
  PointerEventData data{pointer.pressPosition, touch.position, delta};
  auto* handler = dynamic_cast<DragHandler*>(pointer.dragTarget);
  if (!pointer.dragging) {
    // With a threshold of 10 pixels, a finger 6 pixels from its press can still click, while at 10
    // the drag begins and the click is given up.
    if ((touch.position - pointer.pressPosition).Length() < dragThreshold) return;
    pointer.dragging = true;
    pointer.pressed = nullptr;
    handler->OnBeginDrag(data);
    if (!FindPointer(touch.fingerId)) return;
  }
  // pointer is not touched after a callback: one may switch the system off and clear it.
  if (delta.x != 0 || delta.y != 0) handler->OnDrag(data);
}

void UiEventSystem::Lift(const Pointer& pointer, const Touch& touch) {
  if (pointer.dragging) {
    if (IsLive(pointer.dragTarget)) {
      dynamic_cast<DragHandler*>(pointer.dragTarget)->OnEndDrag({pointer.pressPosition, touch.position, {}});
    }
    return;
  }
  if (touch.phase != TouchPhase::Ended || !IsLive(pointer.pressed)) return;
  // The finger must come up over the same target it pressed, so sliding off before release clicks
  // nothing. The ray is cast afresh because the layout may have changed since the press.
  if (UiRaycaster::ClickTarget(Raycast(touch.position)) == pointer.pressed) pointer.pressed->Click();
}

bool UiEventSystem::IsPointerOverGameObject(int fingerId) const {
  const Pointer* pointer = FindPointer(fingerId);
  // A finger that landed on the UI counts until it is forgotten, even after sliding off; any other
  // is judged by where it is now.
  if (pointer && pointer->pressedOnUi) return true;
  for (const Touch& touch : scene().input().touches()) {
    if (touch.fingerId == fingerId) return static_cast<bool>(Raycast(touch.position));
  }
  return false;
}

bool UiEventSystem::IsPointerOverGameObject() const {
  for (const Touch& touch : scene().input().touches()) {
    if (IsPointerOverGameObject(touch.fingerId)) return true;
  }
  return false;
}

}  // namespace engine
