#include "characters/CharacterSnapshot.h"

#include "characters/BuffAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void CharacterSnapshot::Capture(engine::GameObject& root) {
  nodes_.clear();
  enabled_.clear();
  images_.clear();
  texts_.clear();
  sliders_.clear();
  bobs_.clear();
  CaptureObject(root, true);
}

void CharacterSnapshot::CaptureObject(engine::GameObject& object, bool isRoot) {
  const engine::Transform& t = object.transform();
  nodes_.push_back({&object, isRoot || object.activeSelf(), t.localPosition, t.localRotation, t.localScale});
  for (const auto& component : object.components()) CaptureComponent(*component);
  for (std::size_t i = 0; i < object.childCount(); ++i) CaptureObject(*object.child(i), false);
}

void CharacterSnapshot::CaptureComponent(engine::Component& component) {
  enabled_.push_back({&component, component.enabled()});
  if (auto* image = dynamic_cast<engine::Image*>(&component)) images_.push_back({image, image->color, image->fillAmount()});
  if (auto* text = dynamic_cast<engine::Text*>(&component)) texts_.push_back({text, text->text, text->color});
  if (auto* slider = dynamic_cast<engine::Slider*>(&component)) sliders_.push_back({slider, slider->value()});
  if (auto* bob = dynamic_cast<BuffAnimation*>(&component)) bobs_.push_back({bob, bob->currentStep, bob->flyUp});
}

// Values first, flags last and the root after its parts: what wakes on being shown sees the
// recorded values.
void CharacterSnapshot::Restore() const {
  for (const Node& node : nodes_) {
    engine::Transform& t = node.object->transform();
    t.localPosition = node.position;
    t.localRotation = node.rotation;
    t.localScale = node.scale;
  }
  // Before the images: setting the value redraws the bar, which is drawn from it only when the
  // slider starts again, as a new one's is at its start.
  for (const SliderState& state : sliders_) state.slider->SetValueWithoutNotify(state.value);
  for (const ImageState& state : images_) {
    state.image->color = state.color;
    state.image->SetFillAmount(state.fill);
  }
  for (const TextState& state : texts_) {
    state.text->text = state.value;
    state.text->color = state.color;
  }
  for (const BobState& state : bobs_) {
    state.animation->currentStep = state.step;
    state.animation->flyUp = state.up;
  }
  for (const Enabled& state : enabled_) state.component->SetEnabled(state.enabled);
  for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) node->object->SetActive(node->active);
}
