/*
 * Keeps the look of one grid cell in step with its state: the spin and background of the browsed
 * skin, the lock and requirement of one not owned, and the clipping of its meshes. SetModel finds
 * and caches the renderers the other setters write to, so it has to run before SetLocked and
 * SetRectMask; values set earlier are not sent to the materials afterwards.
 */
#include "ui/DiceCustomizeSliderElement.h"

#include "core/UIExtensions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RotateAround.h"

namespace {

engine::MeshRenderer* RendererOf(engine::GameObject* object) {
  return object ? object->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

}  // namespace

void DiceCustomizeSliderElement::SetModel(engine::GameObject* model) {
  Model = model;
  if (model) {
    Rotator = &model->AddComponent<RotateAround>();
    Rotator->Direction = engine::Vector3::Up();
    Rotator->Speed = kSpinSpeed;
  }
  _renderer = RendererOf(model);
  _lockedImageRenderer = RendererOf(Locked);
  _lockedImageMaskRenderer = RendererOf(LockedMask);
}

void DiceCustomizeSliderElement::SetRequirement(const std::string& text) {
  if (RequirementText) RequirementText->text = text;
  ShowRequirement();
}

void DiceCustomizeSliderElement::ShowRequirement() {
  // Both SetLocked and SetRequirement end here, so they may be called in either order. Without a
  // text widget the lock alone decides.
  UIExtensions::Show(Requirement, _locked && (!RequirementText || !RequirementText->text.empty()));
}

void DiceCustomizeSliderElement::SetLocked(bool locked) {
  _locked = locked;
  UIExtensions::Show(Locked, locked);
  ShowRequirement();
  if (_renderer) _renderer->material().SetInt(_closedPropId, locked ? 1 : 0);
}

void DiceCustomizeSliderElement::SetSelected(bool selected) {
  if (Rotator) Rotator->SetEnabled(selected);
  // Hidden whether the cell is being selected or left, so a notification meant to stay must be set
  // after this call.
  UIExtensions::Show(Notification, false);
  if (MainBackground) MainBackground->color.a = selected ? kSelectedAlpha : kIdleAlpha;
}

void DiceCustomizeSliderElement::SetCurrent(bool current) { UIExtensions::Show(SelectedImage, current); }

void DiceCustomizeSliderElement::SetNotification(bool shown) { UIExtensions::Show(Notification, shown); }

void DiceCustomizeSliderElement::SetRectMask(engine::Vector4 mask) {
  _mask = mask;
  if (_renderer) _renderer->material().SetVector(_customClipRectPropId, mask);
  for (engine::MeshRenderer* lock : {_lockedImageRenderer, _lockedImageMaskRenderer}) {
    if (lock) lock->material().SetVector(_clipRectPropId, mask);
  }
}
