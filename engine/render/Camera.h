#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// The view the renderer draws from: it looks along its object's forward axis with a perspective
// of fieldOfView degrees (vertical) between the near and far planes.
class Camera : public Component {
 public:
  static constexpr float kDefaultFieldOfView = 60.0f;
  static constexpr float kDefaultNearClipPlane = 0.3f;
  static constexpr float kDefaultFarClipPlane = 1000.0f;

  float fieldOfView = kDefaultFieldOfView;
  float nearClipPlane = kDefaultNearClipPlane;
  float farClipPlane = kDefaultFarClipPlane;
  Color backgroundColor = Color::Black();

  // A scene may set values the projection cannot use (0 degrees, planes crossed); the
  // renderer asks this first and keeps its last good projection otherwise.
  bool HasUsableProjection() const;
};

}  // namespace engine
