#pragma once

#include <GLES3/gl3.h>

#include "engine/math/Vector3.h"
#include "frontend/GlProgram.h"
#include "frontend/Matrix4.h"

namespace frontend {

// The scene's one light casting shadows: the opaque meshes' depth as the light sees them, over a
// box that holds what the camera sees up to the scene's shadow distance. Meshes then darken
// where something nearer the light hides them.
class ShadowMap {
 public:
  static constexpr int kSize = 512;

  ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // The light's view and projection around the part of the view within `distance`.
  static Matrix4 LightViewProjection(engine::Vector3 cameraPosition, engine::Vector3 cameraForward,
                                     engine::Vector3 towardLight, float distance);
  // Starts drawing casters into the map; the depth program is in use with its matrix set.
  void Begin(const Matrix4& lightViewProjection);
  // Back to the screen's framebuffer and viewport.
  void End(int width, int height);
  GLuint texture() const { return depth_; }

 private:
  GlProgram program_;
  GLint lightViewProjection_ = -1;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
};

}  // namespace frontend
