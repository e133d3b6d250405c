#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiHit.h"

namespace engine {

class Button;

// Turns the frame's touches into UI events; put one in the scene (its Update reads the
// scene's input snapshot), or call Process yourself. A finger pressed and lifted over the same
// button clicks it. Moving dragThreshold pixels from the press starts a drag on the nearest
// drag handler above the pressed graphic, which cancels the click; without a drag handler the
// click stays and the release decides. Sliders also take the press itself.
class UiEventSystem : public Component {
 public:
  float dragThreshold = 10;  // pixels

  // The enabled event system, if any (the last one enabled).
  static UiEventSystem* current();

  void Process(const std::vector<Touch>& touches);

  // Whether any finger, or this finger, is over UI now or pressed on UI and still held:
  // game input ignores such touches.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int fingerId) const;
  UiHit Raycast(Vector2 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Pointer {
    int fingerId = 0;
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool pressedOnUi = false;
    Button* pressed = nullptr;           // cleared when the click is cancelled
    Component* dragTarget = nullptr;     // a component that is also a DragHandler
    bool dragging = false;
  };

  void Press(const Touch& touch);
  void Track(Pointer& pointer, const Touch& touch);
  void Lift(const Pointer& pointer, const Touch& touch);
  void DropVanished(const std::vector<Touch>& touches);
  Pointer* FindPointer(int fingerId);
  const Pointer* FindPointer(int fingerId) const;
  // The component still exists in this scene, is not being destroyed and is live.
  bool IsLive(const Component* component) const;

  std::vector<Pointer> pointers_;
};

}  // namespace engine
