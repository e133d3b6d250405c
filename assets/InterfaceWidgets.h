#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

// The building blocks of the main canvas's screens: one look for every panel, card, button and
// bar. Positions are canvas units from the anchor (the parent's centre unless given).
namespace InterfaceWidgets {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// A bright, friendly palette: white cards on the lake, warm buttons, navy ink.
inline constexpr Color kInk{0.13f, 0.18f, 0.33f, 1};
inline constexpr Color kCard{1, 1, 1, 0.96f};
inline constexpr Color kOrange{1.0f, 0.60f, 0.16f, 1};
inline constexpr Color kGreen{0.27f, 0.80f, 0.42f, 1};
inline constexpr Color kBlue{0.25f, 0.56f, 0.97f, 1};
inline constexpr Color kPink{0.98f, 0.36f, 0.55f, 1};
inline constexpr Color kGold{1.0f, 0.84f, 0.25f, 1};
inline constexpr Color kTrack{0.13f, 0.18f, 0.33f, 0.35f};
inline constexpr Color kShade{0, 0, 0, 0.6f};
inline constexpr Color kSoftWhite{1, 1, 1, 0.85f};


GameObject& Node(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f});

template <class Widget>
Widget& Anchored(Widget& widget, Vector2 anchor) {
  auto* rect = widget.gameObject().template GetComponent<engine::RectTransform>();
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  return widget;
}

// Stretched over the parent.
GameObject& Panel(GameObject& parent, const std::string& name, bool shown = true);
engine::Image& Picture(GameObject& object, std::string_view sprite, Color color, bool touchable = false);
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize, Color color,
                    Vector2 position, Vector2 size, bool bold = false);
// Big white numbers over the lake need an outline to stay readable on any water colour.
engine::Text& Headline(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                       Vector2 position, Vector2 size);
engine::Button& RoundButton(GameObject& parent, const std::string& name, const std::string& text, Color face,
                            Vector2 position, Vector2 size, int fontSize = 60);
GameObject& Card(GameObject& parent, const std::string& name, Vector2 position, Vector2 size);
// A crystal and a number beside it, in a pill.
engine::Text& CrystalCounter(GameObject& parent, const std::string& name, const std::string& textName,
                             Vector2 position, Vector2 anchor = {0.5f, 0.5f});
engine::Slider& Bar(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color fill,
                    float maxValue = 1);

void ScaleTo(GameObject* object, float scale);
// 0 -> overshoot -> 1 over the span [from, from + length] of the clip.
float Pop(float t, float from, float length);
float Pulse(float t, float length, float amount);

}  // namespace InterfaceWidgets
