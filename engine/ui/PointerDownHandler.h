#pragma once

#include "engine/ui/DragHandler.h"

namespace engine {

// Implemented by components that react the moment a finger lands on them, before any drag
// (a slider jumps to the finger).
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace engine
