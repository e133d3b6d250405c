#pragma once

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The topmost raycast target under a point.
struct UiHit {
  Graphic* graphic = nullptr;
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;

  explicit operator bool() const { return graphic != nullptr; }
};

}  // namespace engine
