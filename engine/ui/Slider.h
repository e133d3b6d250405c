#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"

namespace engine {

class RectTransform;

// A bar with a value between minValue and maxValue. Every change moves the fill's and the
// handle's anchors along the bar (a Filled image as fill gets fillAmount instead) and, unless
// set without notice, tells the listeners once. A finger follows the bar inside the handle's
// parent rect (the slide area), or the slider's own rect without a handle.
class Slider : public Component, public DragHandler, public PointerDownHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or rounding re-clamps the value, which may notify.
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamped to the range and rounded when whole numbers are asked for; NaN is ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at minValue, 1 at maxValue; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  bool IsInteractable() const;
  // Puts fill and handle where the value says; done on every change and at start.
  void UpdateVisuals();

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void Start() override { UpdateVisuals(); }

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void FollowPointer(Vector2 screenPosition);
  bool horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
