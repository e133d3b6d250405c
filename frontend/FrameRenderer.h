#pragma once

#include <cstdint>

#include "frontend/CanvasMeshRenderer.h"
#include "frontend/FrameFingerprint.h"
#include "frontend/SceneRenderer.h"
#include "frontend/UiRenderer.h"
#include "frontend/WorldLabels.h"

namespace engine {
class Scene;
}

namespace frontend {

// A frame's whole picture: the 3D scene, the labels hung in the world, the interface and the
// meshes standing on it; and whether it would differ from the picture drawn last, so that a
// still screen is not drawn again. Still is meant narrowly: the same triangles, colours,
// textures and camera, and nothing that moves on its own (a tween, a particle, a touch).
// Needs a current GL ES 3 context for its whole life; throws FrontendError as its parts do.
class FrameRenderer {
 public:
  FrameRenderer() = default;
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Reads what this frame shows; false when it is the picture drawn last, which is still there.
  bool Collect(engine::Scene& scene, int width, int height);
  // Draws what Collect read, and counts it as the picture on screen.
  void Draw(engine::Scene& scene, int width, int height);
  void Render(engine::Scene& scene, int width, int height) {
    Collect(scene, width, height);
    Draw(scene, width, height);
  }
  // The window lost its pixels (uncovered, resized, back from the background): draw the next.
  void Invalidate() { drawnValid_ = false; }

  SceneRenderer& sceneRenderer() { return scene_; }
  const UiRenderer& interfaceRenderer() const { return interface_; }
  const CanvasMeshRenderer& canvasMeshes() const { return canvasMeshes_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  static bool MovesOnItsOwn(engine::Scene& scene, const RenderQueue& queue);
  std::uint64_t FingerprintOf(engine::Scene& scene, int width, int height) const;
  static void AddScene(FrameFingerprint& fingerprint, engine::Scene& scene, const RenderQueue& queue);
  static void AddItem(FrameFingerprint& fingerprint, const DrawItem& item);
  void AddCanvasMeshes(FrameFingerprint& fingerprint) const;

  SceneRenderer scene_;
  UiRenderer interface_;
  CanvasMeshRenderer canvasMeshes_;
  WorldLabels labels_;
  std::uint64_t collected_ = 0;
  std::uint64_t drawn_ = 0;
  bool drawnValid_ = false;
  bool moving_ = false;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace frontend
