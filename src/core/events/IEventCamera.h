#pragma once

#include <array>

#include "core/EventBinding.h"
#include "core/EventType.h"
#include "core/IEventBase.h"
#include "core/Payload.h"

// I_ShowLevelPreview is also IShowLevelPreview's method: in a class implementing both, one
// override would answer Camera.ShowLevelPreview and Level.ShowLevelPreview alike.
class IEventCamera : public virtual IEventBase {
 public:
  virtual void MoveTo(const Payload& data) = 0;
  virtual void TitlePosition(const Payload& data) = 0;
  virtual void I_ShowLevelPreview(const Payload& data) = 0;

  static constexpr std::array kBindings = {
      GEMP_BIND(IEventCamera, MoveTo, EventType::Camera::MoveTo),
      GEMP_BIND(IEventCamera, TitlePosition, EventType::Camera::TitlePosition),
      GEMP_BIND(IEventCamera, I_ShowLevelPreview, EventType::Camera::ShowLevelPreview),
  };
};
