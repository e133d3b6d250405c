#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "ui/UiEvent.h"

// A drag area that turns a finished horizontal drag into one browse step: true when the finger
// moved left (next), false when it moved right (previous). Any distance counts; a drag that ends
// where it began raises nothing.
class SwipeElement : public engine::Component, public engine::DragHandler {
 public:
  UiEvent<bool> Swiped;
  bool isEnabled = true;

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  engine::Vector2 _startDragPosition;
};
