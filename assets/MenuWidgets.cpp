/*
 * Creates menu objects under a given parent and in that parent's scene. Place and Fill make a
 * named child with a RectTransform, and the other builders add images, text or a button to such a
 * child, while Paint and AddShake extend an object that already exists. Both button builders put a
 * face kButtonLift above a shadow of the same size, but they differ in which object carries the
 * Button and therefore in which one is moved or hidden.
 */
#include "assets/MenuWidgets.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MenuWidgets {

using engine::Vector2;

// One point serves as both anchors and as pivot, so sizeDelta is the real size and the child's
// matching point sits on the parent's. Anchor {1, 1} with position {-20, -20} keeps the child's
// far corner 20 units inside the parent's.
engine::RectTransform& Place(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                             Vector2 size) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::RectTransform& Fill(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.Stretch();
  return rect;
}

engine::Image& Paint(engine::GameObject& object, std::string_view sprite, engine::Color color, bool sliced) {
  auto& image = object.AddComponent<engine::Image>();
  // With an empty name no sprite is set and the image has just its colour.
  if (!sprite.empty()) image.SetSprite(sprite);
  image.color = color;
  image.type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
  return image;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                       engine::Color color, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rect = Place(parent, name, anchor, position, size);
  auto& image = Paint(rect.gameObject(), sprite, color);
  image.preserveAspect = true;
  // Pictures do not take the pointer, so one lying on a button does not block its clicks.
  image.raycastTarget = false;
  return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Color color, Vector2 anchor, Vector2 position, Vector2 size,
                    engine::TextAnchor alignment) {
  // A size of zero both ways means filling the parent, and then anchor and position are ignored.
  engine::RectTransform& rect = size.x == 0 && size.y == 0 ? Fill(parent, name) : Place(parent, name, anchor, position, size);
  auto& label = rect.gameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

engine::Text& Headline(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color outline, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& label = Label(parent, name, text, fontSize, engine::Color::White(), anchor, position, size);
  label.bold = true;
  label.outline = true;
  label.outlineColor = outline;
  return label;
}

// The Button sits on the face, a child of the shadow holder. Position and size go to the holder,
// so moving the whole button means moving the returned button's parent.
engine::Button& ShadowButton(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                             engine::Color face, engine::Color shadow, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& holder = Place(parent, name + "Shadow", anchor, position, size);
  Paint(holder.gameObject(), sprite, shadow, true).raycastTarget = false;
  auto& faceRect = Fill(holder.gameObject(), name);
  faceRect.anchoredPosition = {0, kButtonLift};
  Paint(faceRect.gameObject(), sprite, face, true);
  return faceRect.gameObject().AddComponent<engine::Button>();
}

engine::Button& RaisedButton(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                             engine::Color face, engine::Color shadow, Vector2 anchor, Vector2 position, Vector2 size) {
  // Here the Button's object is the placed one and has no image of its own. The face child keeps
  // its raycast target and takes the pointer, while the shadow lets it through.
  engine::GameObject& object = Place(parent, name, anchor, position, size).gameObject();
  Paint(Fill(object, name + "Shadow").gameObject(), sprite, shadow, true).raycastTarget = false;
  auto& faceRect = Fill(object, "Face");
  faceRect.anchoredPosition = {0, kButtonLift};
  Paint(faceRect.gameObject(), sprite, face, true);
  return object.AddComponent<engine::Button>();
}

// Needs a button made by RaisedButton: the child found by name is dereferenced at once.
engine::GameObject& RaisedButtonFace(engine::Button& button) { return *button.gameObject().Find("Face"); }

engine::Animation& AddShake(engine::GameObject& object, const std::string& clipName) {
  auto& animation = object.AddComponent<engine::Animation>();
  constexpr float kLength = 0.4f;
  engine::AnimationClip clip;
  clip.name = clipName;
  clip.length = kLength;
  clip.sample = [](engine::GameObject& root, float t) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float fade = 1 - t / kLength;
    // About three and a half swings fit into 0.4 seconds, starting at 0 and fading back to 0 at
    // the end. x is overwritten rather than added to, so the object should rest at x 0; y is left
    // alone.
    rect->anchoredPosition.x = std::sin(t * 55) * 22 * fade;
  };
  animation.AddClip(std::move(clip));
  animation.defaultClip = clipName;
  return animation;
}

}  // namespace MenuWidgets
