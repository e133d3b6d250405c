#pragma once

#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class Scene;

// What the UI looks like this frame, back to front. Kept by the renderer and rebuilt every
// frame; it reuses its storage, so a steady screen allocates nothing. Invisible items (alpha
// 0, clipped away, empty rects) are left out.
class UiDrawList {
 public:
  // Every root canvas of the scene, lowest sortOrder first.
  void Build(const Scene& scene);
  void Clear() { items_.clear(); }
  // One canvas's graphics added after what is already listed.
  void Append(const Canvas& canvas);

  const std::vector<UiDrawItem>& items() const { return items_; }

 private:
  std::vector<UiDrawItem> items_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
