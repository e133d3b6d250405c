/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and the handle. Setters
 * and touches all end in Set, which clamps, stores, updates the visuals and then notifies. Pointer
 * events pass through FollowPointer, which turns a screen position into a fraction of the bar.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& Axis(Vector2& v, bool horizontal) { return horizontal ? v.x : v.y; }
}  // namespace

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::Clamp(float value) const {
  // Unlike std::clamp, this stays defined while minValue_ is above maxValue_, as can happen
  // between two setter calls; the maximum then wins.
  float clamped = std::min(std::max(value, minValue_), maxValue_);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return;
  float next = Clamp(value);
  bool changed = next != value_;
  value_ = next;
  // Runs before the listeners, so they find the fill and handle already moved, and runs even when
  // the value is unchanged.
  UpdateVisuals();
  if (!changed || !notify) return;
  // A listener may rewire the slider; the ones present at the change hear it.
  std::vector<std::function<void(float)>> listeners = listeners_;
  for (auto& listener : listeners) listener(value_);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue_ + (maxValue_ - minValue_) * normalized); }

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::UpdateVisuals() {
  float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
  bool h = horizontal();
  if (fillRect) {
    Image* filled = fillRect->gameObject().GetComponent<Image>();
    if (filled && filled->type == Image::Type::Filled) {
      filled->SetFillAmount(n);
      // The image itself hides the unfilled part, so its rect has to span the whole bar; narrowing
      // the anchors too would apply the fraction twice.
      Axis(fillRect->anchorMin, h) = 0;
      Axis(fillRect->anchorMax, h) = 1;
    } else {
      // At n = 0.25 the fill spans 0 to 0.25 of the bar, or 0.75 to 1 when reversed.
      Axis(fillRect->anchorMin, h) = reversed() ? 1 - n : 0;
      Axis(fillRect->anchorMax, h) = reversed() ? 1 : n;
    }
  }
  if (handleRect) {
    float at = reversed() ? 1 - n : n;
    Axis(handleRect->anchorMin, h) = at;
    Axis(handleRect->anchorMax, h) = at;
  }
}

void Slider::FollowPointer(Vector2 screenPosition) {
  if (!IsInteractable()) return;
  const RectTransform* area = gameObject().GetComponent<RectTransform>();
  if (handleRect && handleRect->gameObject().parent()) {
    if (auto* slideArea = handleRect->gameObject().parent()->GetComponent<RectTransform>()) area = slideArea;
  }
  if (!area) return;
  Rect bar = area->ScreenRect();
  bool h = horizontal();
  float length = h ? bar.width : bar.height;
  if (length <= 0) return;
  // On a bar from 100 to 300 a finger at 150 gives 0.25, which becomes 0.75 when reversed; beyond
  // either end the clamp below holds it at that end.
  float along = ((h ? screenPosition.x : screenPosition.y) - (h ? bar.xMin() : bar.yMin())) / length;
  along = std::clamp(along, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEventData& data) { FollowPointer(data.position); }
void Slider::OnBeginDrag(const PointerEventData& data) { FollowPointer(data.position); }
void Slider::OnDrag(const PointerEventData& data) { FollowPointer(data.position); }

}  // namespace engine
