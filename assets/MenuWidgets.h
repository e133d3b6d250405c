#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The bricks of the menu layouts: placed rects, tinted sprites, labels and buttons standing on
// their shadows, in one bright palette.
namespace MenuWidgets {

namespace Palette {
inline constexpr engine::Color kInk{0.15f, 0.19f, 0.32f, 1};
inline constexpr engine::Color kPanel{1, 1, 1, 0.97f};
inline constexpr engine::Color kPanelShadow{0.55f, 0.68f, 0.86f, 0.55f};
inline constexpr engine::Color kDim{0.05f, 0.08f, 0.18f, 0.6f};
inline constexpr engine::Color kGreen{0.35f, 0.82f, 0.36f, 1};
inline constexpr engine::Color kGreenShadow{0.18f, 0.58f, 0.22f, 1};
inline constexpr engine::Color kOrange{1, 0.67f, 0.17f, 1};
inline constexpr engine::Color kOrangeShadow{0.86f, 0.45f, 0.08f, 1};
inline constexpr engine::Color kBlue{0.27f, 0.63f, 1, 1};
inline constexpr engine::Color kBlueShadow{0.12f, 0.40f, 0.80f, 1};
inline constexpr engine::Color kPurple{0.67f, 0.42f, 0.98f, 1};
inline constexpr engine::Color kPurpleShadow{0.45f, 0.24f, 0.76f, 1};
inline constexpr engine::Color kGrey{0.76f, 0.78f, 0.82f, 1};
inline constexpr engine::Color kGreyShadow{0.55f, 0.57f, 0.62f, 1};
inline constexpr engine::Color kRed{1, 0.27f, 0.30f, 1};
inline constexpr engine::Color kTrack{0.86f, 0.90f, 0.96f, 1};
}  // namespace Palette

// How far a button's face stands above its shadow.
inline constexpr float kButtonLift = 12;

// A child with a RectTransform at the parent's anchor point `anchor` (0..1 each way), moved by
// `position` and sized `size`.
engine::RectTransform& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
// A child filling the parent.
engine::RectTransform& Fill(engine::GameObject& parent, const std::string& name);

engine::Image& Paint(engine::GameObject& object, std::string_view sprite, engine::Color color, bool sliced = false);
engine::Image& Picture(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                       engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {},
                    engine::Vector2 size = {0, 0}, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Bold, white, outlined in the colour given: the look of every big number.
engine::Text& Headline(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color outline, engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {},
                       engine::Vector2 size = {0, 0});

// A button named `name` whose face (the button's own image) stands on a holder named
// name + "Shadow" that shows the shadow; hiding the holder hides both.
engine::Button& ShadowButton(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                             engine::Color face, engine::Color shadow, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size);

// A button that holds its shadow and its face (a child named "Face", lifted over the shadow):
// hiding the button's own object hides all of it, as a view that shows and hides the button
// expects. Labels and icons go on RaisedButtonFace(button).
engine::Button& RaisedButton(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                             engine::Color face, engine::Color shadow, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size);
engine::GameObject& RaisedButtonFace(engine::Button& button);

// A short shake of the object's rect: the refusal of a purchase.
engine::Animation& AddShake(engine::GameObject& object, const std::string& clipName);

}  // namespace MenuWidgets
