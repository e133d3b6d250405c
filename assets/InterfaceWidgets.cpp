/*
 * Makes the canvas's widgets on top of Node and Panel, which create an object with its
 * RectTransform; the other builders add pictures, texts and behaviour. Touch is opt-in: pictures
 * take taps when asked and labels don't, so a composite widget is tapped through its background.
 * ScaleTo, Pop and Pulse serve the animation clips, which work out a scale from their time and
 * apply it.
 */
#include "assets/InterfaceWidgets.h"

#include <algorithm>
#include <cmath>

#include "assets/MenuSprites.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace InterfaceWidgets {

GameObject& Node(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                 Vector2 anchor) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Both anchor corners share one point, so the widget keeps its size when the parent's changes,
  // and sizeDelta is that size.
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

GameObject& Panel(GameObject& parent, const std::string& name, bool shown) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  object.SetActive(shown);
  return object;
}

engine::Image& Picture(GameObject& object, std::string_view sprite, Color color, bool touchable) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = touchable;
  if (!sprite.empty()) {
    image.SetSprite(sprite);
    // These two shapes are sliced so that their round corners keep their form at different sizes;
    // other sprites, such as the circle, keep the image's default type.
    if (sprite == MenuSprites::kRoundedRect || sprite == MenuSprites::kPill) image.type = engine::Image::Type::Sliced;
  }
  return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize, Color color,
                    Vector2 position, Vector2 size, bool bold) {
  auto& label = Node(parent, name, position, size).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = bold;
  label.raycastTarget = false;
  return label;
}

engine::Text& Headline(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                       Vector2 position, Vector2 size) {
  engine::Text& label = Label(parent, name, text, fontSize, Color::White(), position, size, true);
  label.outline = true;
  label.outlineColor = kInk;
  return label;
}

engine::Button& RoundButton(GameObject& parent, const std::string& name, const std::string& text, Color face,
                            Vector2 position, Vector2 size, int fontSize) {
  GameObject& object = Node(parent, name, position, size);
  Picture(object, MenuSprites::kPill, face, true);
  Label(object, name + "Label", text, fontSize, Color::White(), {0, 0}, size, true);
  return object.AddComponent<engine::Button>();
}

GameObject& Card(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& card = Node(parent, name, position, size);
  // Touchable, so a tap on the card stops here instead of reaching what lies behind.
  Picture(card, MenuSprites::kRoundedRect, kCard, true);
  return card;
}

engine::Text& CrystalCounter(GameObject& parent, const std::string& name, const std::string& textName,
                             Vector2 position, Vector2 anchor) {
  GameObject& pill = Node(parent, name, position, {300, 100}, anchor);
  Picture(pill, MenuSprites::kPill, kTrack);
  Picture(Node(pill, name + "Icon", {-100, 0}, {84, 84}), MenuSprites::kCrystal, Color::White());
  engine::Text& count = Label(pill, textName, "0", 56, Color::White(), {30, 0}, {200, 90}, true);
  count.alignment = engine::TextAnchor::MiddleLeft;
  return count;
}

engine::Slider& Bar(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color fill,
                    float maxValue) {
  GameObject& track = Node(parent, name, position, size);
  Picture(track, MenuSprites::kPill, kTrack);
  // The fill is a stretched child that the slider sizes through fillRect. The start value is set
  // without telling listeners, and UpdateVisuals then brings the fill in line with it.
  GameObject& fillObject = Panel(track, name + "Fill");
  Picture(fillObject, MenuSprites::kPill, fill);
  auto& slider = track.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = fillObject.GetComponent<engine::RectTransform>();
  slider.SetMaxValue(maxValue);
  slider.SetValueWithoutNotify(0);
  slider.UpdateVisuals();
  return slider;
}


void ScaleTo(GameObject* object, float scale) {
  // Null is ignored, so a clip may hold a widget that wasn't built. z stays 1.
  if (object) object->transform().localScale = {scale, scale, 1};
}

float Pop(float t, float from, float length) {
  // Clamping holds the result at 0 before the span and at 1 after it, so a clip may run on past
  // its pop. length must be above 0.
  const float p = std::clamp((t - from) / length, 0.0f, 1.0f);
  return engine::Evaluate(engine::Ease::OutBack, p);
}

float Pulse(float t, float length, float amount) {
  // Half a sine wave: Pulse(0.6, 1.2, 0.12) is at its peak, 1.12, and both ends give 1.
  return 1 + amount * std::sin(std::clamp(t / length, 0.0f, 1.0f) * 3.14159265f);
}

}  // namespace InterfaceWidgets
