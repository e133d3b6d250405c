#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"

namespace engine {

class RectTransform;

// A viewport onto content larger than it. normalizedPosition is 0 when the content's left
// (bottom) edge lies on the viewport's, 1 when its right (top) edge does; a drag moves the
// content with the finger, kept inside those bounds. An axis whose content fits the viewport
// does not scroll. The viewport is the scroll view's own rect unless one is given.
class ScrollRect : public Component, public DragHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  void AddListener(std::function<void(Vector2)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  const RectTransform* viewRect() const;
  // How far the content can travel on each axis, in canvas units.
  Vector2 travel() const;
  // Moves the content so its canvas rect starts at canvasMin, on the axes that can travel.
  void MoveContentTo(Vector2 canvasMin);
  void Notify();

  bool dragging_ = false;
  Vector2 contentStart_;
  std::vector<std::function<void(Vector2)>> listeners_;
};

}  // namespace engine
