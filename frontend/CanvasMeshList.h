#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"
#include "frontend/Matrix4.h"
#include "frontend/MeshBounds.h"

namespace engine {
class Canvas;
class GameObject;
class MeshRenderer;
struct Mesh;
class Scene;
}  // namespace engine

namespace frontend {

// The meshes that stand on the scene's canvases (a die in a shop cell), placed in screen pixels:
// each fills the smaller side of the nearest rect above it, turned by the transforms between
// them, lifted toward the viewer by the canvas depth of its rect. A clip rectangle on the
// material ("_CustomClipRect", else "_ClipRect", screen pixels left, bottom, right, top) scissors
// it; "_Closed" 1 asks for the locked look. Canvases go lowest sortOrder first, wherever they
// stand in the tree; a full-screen cover drawn later (a blocker, a dimmed popup, an advertisement
// on a canvas above) hides every mesh listed before it.
class CanvasMeshList {
 public:
  struct Item {
    const engine::Mesh* mesh = nullptr;
    Matrix4 model;  // mesh space to pixels, z toward the viewer negative
    engine::Color color;
    bool closed = false;
    bool clipped = false;
    engine::Rect clip;  // pixels
  };

  // width, height: the picture in pixels, which the canvases' screen is scaled to.
  void Build(engine::Scene& scene, int width, int height);
  const std::vector<Item>& items() const { return items_; }

  // Half the picture's depth in pixels either side of the screen; deeper parts are cut.
  static constexpr float kDepthRange = 2000;

 private:
  void Visit(const engine::GameObject& object, const engine::Canvas& canvas);
  bool Covers(const engine::GameObject& object, const engine::Canvas& canvas) const;
  void Add(const engine::GameObject& object, const engine::MeshRenderer& renderer, const engine::Canvas& canvas);
  const MeshBox& BoundsOf(const engine::Mesh& mesh);

  engine::Scene* scene_ = nullptr;
  float width_ = 0;
  float height_ = 0;
  std::vector<Item> items_;
  std::vector<engine::Canvas*> canvases_;
  std::unordered_map<const engine::Mesh*, MeshBox> bounds_;
};

}  // namespace frontend
