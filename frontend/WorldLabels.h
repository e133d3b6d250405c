#pragma once

#include <vector>

#include "engine/ui/RectPlacement.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {
class GameObject;
}

namespace frontend {

class RenderQueue;

// Labels hung in the world, like the tier disc over each die: a RectTransform tree under a
// scene object outside any canvas. Each is drawn as a billboard, facing the camera at its root's
// position and sized by its distance, the farthest first; they go over the 3D picture and under
// the screen's canvases. Reuses its storage between frames.
class WorldLabels {
 public:
  void Build(const RenderQueue& queue, int width, int height);
  const std::vector<engine::UiDrawItem>& items() const { return items_; }

 private:
  struct Placed {
    const engine::GameObject* root = nullptr;
    engine::Vector2 centre;  // the root's pivot in screen pixels
    float pixelsPerUnit = 0;
    float depth = 0;
  };

  void Walk(const engine::GameObject& object, const engine::RectPlacement& placement, const Placed& label);
  void AddGraphics(const engine::GameObject& object, const engine::RectPlacement& placement, const Placed& label);

  std::vector<Placed> placed_;
  std::vector<engine::UiDrawItem> items_;
};

}  // namespace frontend
