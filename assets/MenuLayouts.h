#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class ButtonValue;
class MainMenuView;
class OfflineIncomeView;
class WinViewAnimationFinisher;
class UIAnimationEvent;
class AnimationEventHandler;

namespace Assets::Scripts::UI::Components {
class NextLocationSlider;
}

// The screens of the main canvas that the menus bring: each builder makes its panel as a child of
// canvasRoot (stretched over it, hidden until opened unless said otherwise) with the object names
// the code and the headless runner look for, and returns the view on it. They need the menu
// sprites (MenuSprites::Register) in the scene's resources; they register them when missing.

// "MainMenu": balance, start, settings, free crystals, dots, and the "BottomPanel" with one tab
// per configured upgrade ("UpgradeTab{id}", top buttons "UpgradeTabButton{id}").
MainMenuView& BuildMainMenu(engine::GameObject& canvasRoot);

// "OfflineIncomePopup": away text, crystals, "CollectButton", "GetAdButton", "GetWithoutAdButton",
// "Loader" and "WindowLocker".
OfflineIncomeView& BuildOfflineIncomePopup(engine::GameObject& canvasRoot);

// A rounded button named `name` with a centred label (its `_value`), sized sizeX x sizeY canvas
// units at the parent's centre, holding its shadow (name + "Shadow") and its face: move the
// button's own RectTransform to place it, hide its object to hide all of it.
ButtonValue& BuildButtonValue(engine::GameObject& parent, const std::string& name, const std::string& label,
                              float sizeX = 360, float sizeY = 140, engine::Color face = {0.35f, 0.82f, 0.36f, 1},
                              engine::Color shadow = {0.18f, 0.58f, 0.22f, 1});

// "NextLocationSlider" panel for the win screen: title, icon, bar and the two counts.
Assets::Scripts::UI::Components::NextLocationSlider& BuildNextLocationSlider(engine::GameObject& parent);
