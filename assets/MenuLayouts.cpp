/*
 * Lays out three pieces of interface by code: a button with a value label, the popup for crystals
 * earned while away, and the panel with the progress to the next location. Each builder registers
 * the menu sprites first, creates its objects under the given parent, stores pointers to them in a
 * component and returns that component. The popup is put together while switched off, then turned
 * on and off once so that its view wakes with its pointers in place. The other two are left active
 * and show whenever their parent does.
 */
#include "assets/MenuLayouts.h"

#include <memory>

#include "assets/MenuSprites.h"
#include "assets/MenuWidgets.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ButtonValue.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/NextLocationSlider.h"
#include "ui/OfflineIncomeView.h"

using namespace MenuWidgets;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kBottomLeft{0, 0};

// The spinner's ring fills and empties by turns, which reads as turning.
void AddSpin(engine::GameObject& object) {
  auto& animation = object.AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "Spin";
  clip.length = 1.2f;
  clip.loop = true;
  clip.sample = [](engine::GameObject& root, float t) {
    auto* ring = root.GetComponent<engine::Image>();
    if (!ring) return;
    // The divisor has to equal clip.length, so that phase runs from 0 to 1; past 1 the fill amount
    // below would turn negative.
    const float phase = t / 1.2f;
    // At t = 0.3 the phase is 0.25 and the ring is half full, growing clockwise; at t = 0.9 it is
    // 0.75 and half full again, shrinking the other way. The direction flips at phase 0.5, when
    // the ring is full, and back at the loop's start, when it is empty, so neither flip shows as a
    // jump.
    ring->fillClockwise = phase < 0.5f;
    ring->SetFillAmount(phase < 0.5f ? phase * 2 : 2 - phase * 2);
  };
  animation.AddClip(std::move(clip));
  animation.defaultClip = "Spin";
  animation.playAutomatically = true;
}

// Covers the whole popup with a tinted sheet and puts the spinner in its middle. The spinner must
// keep the name Loader, because the popup finds it by that name.
engine::GameObject& BuildWindowLocker(engine::GameObject& root) {
  auto& locker = Fill(root, "WindowLocker").gameObject();
  Paint(locker, "", {0.05f, 0.08f, 0.18f, 0.35f});  // takes every touch while it is up
  auto& loader = Place(locker, "Loader", kCentre, {0, 0}, {180, 180}).gameObject();
  auto& ring = Paint(loader, MenuSprites::kRing, Palette::kPurple);
  // The radial fill is what turns the amount set by AddSpin into a sweep around the ring.
  ring.type = engine::Image::Type::Filled;
  ring.fillMethod = engine::Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.raycastTarget = false;
  AddSpin(loader);
  Label(loader, "LoaderText", "Loading...", 44, engine::Color::White(), kBottom, {0, -80}, {400, 60}).bold = true;
  return locker;
}

}  // namespace

// The text size follows the height and is cut to a whole number: 140 * 0.42 = 58.8 gives 58. The
// label sits on the face, and the button starts at the parent's centre, so callers move it
// afterwards.
ButtonValue& BuildButtonValue(engine::GameObject& parent, const std::string& name, const std::string& label,
                              float sizeX, float sizeY, engine::Color face, engine::Color shadow) {
  MenuSprites::Register(parent.scene().resources());
  engine::Button& button = RaisedButton(parent, name, MenuSprites::kPill, face, shadow, kCentre, {}, {sizeX, sizeY});
  auto& value = button.gameObject().AddComponent<ButtonValue>();
  value._value =
      &Headline(RaisedButtonFace(button), name + "Value", label, static_cast<int>(sizeY * 0.42f), shadow);
  return value;
}

OfflineIncomeView& BuildOfflineIncomePopup(engine::GameObject& canvasRoot) {
  MenuSprites::Register(canvasRoot.scene().resources());
  auto& root = Fill(canvasRoot, "OfflineIncomePopup").gameObject();
  // Off before the view is added, so that it does not wake with its pointers still unset.
  root.SetActive(false);
  Paint(root, "", Palette::kDim);  // the game behind waits

  // Same size as the card but 14 lower and created before it, so just a strip shows along the
  // card's bottom edge.
  auto& cardShadow = Place(root, "CardShadow", kCentre, {0, -14}, {900, 1060}).gameObject();
  Paint(cardShadow, MenuSprites::kRoundedRect, Palette::kPanelShadow, true).raycastTarget = false;
  auto& card = Place(root, "Card", kCentre, {0, 0}, {900, 1060}).gameObject();
  Paint(card, MenuSprites::kRoundedRect, Palette::kPanel, true);

  auto& ribbon = Place(card, "Ribbon", kTop, {0, 60}, {700, 150}).gameObject();
  Paint(ribbon, MenuSprites::kPill, Palette::kOrange, true).raycastTarget = false;
  Headline(ribbon, "Title", "Welcome back!", 70, Palette::kOrangeShadow);

  auto& view = root.AddComponent<OfflineIncomeView>();
  view.AwayText = &Label(card, "AwayText", "You were away for ", 46, Palette::kInk, kTop, {0, -150}, {820, 80});
  Label(card, "WhileAway", "Your tables kept earning:", 40, Palette::kGreyShadow, kTop, {0, -230}, {820, 60});

  Picture(card, "CrystalGlow", MenuSprites::kCircle, {0.78f, 0.95f, 1, 1}, kCentre, {0, 110}, {300, 300});
  Picture(card, "CrystalIcon", MenuSprites::kCrystal, engine::Color::White(), kCentre, {0, 120}, {230, 230});
  view.CoinsCountText = &Headline(card, "CoinsCountText", "+0", 112, Palette::kBlueShadow, kCentre, {0, -70}, {820, 140});

  // The view shows and hides these three by their own objects, two of them in one place.
  view.GetAdButton = &BuildButtonValue(card, "GetAdButton", "x3", 600, 170, Palette::kPurple, Palette::kPurpleShadow);
  view.GetAdButton->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0, -250};
  engine::GameObject& adFace = RaisedButtonFace(*view.GetAdButton->gameObject().GetComponent<engine::Button>());
  Picture(adFace, "AdIcon", MenuSprites::kPlay, engine::Color::White(), {0, 0.5f}, {60, 0}, {80, 80});
  view.GetAdButton->_value->text = "x3";
  // Grey while no video is ready to play: then it can only wait for one.
  auto& adColors = view.GetAdButton->gameObject().AddComponent<ImageColorSwitcher>();
  // The order has to match the colour pairs below: face first, then shadow. The shadow is found by
  // the button's name plus "Shadow" and used without a null check, so renaming the button means
  // changing this string too.
  adColors.Images = {adFace.GetComponent<engine::Image>(),
                     view.GetAdButton->gameObject().Find("GetAdButtonShadow")->GetComponent<engine::Image>()};
  adColors.Colors = {{{Palette::kPurple, Palette::kPurpleShadow}}, {{Palette::kGrey, Palette::kGreyShadow}}};
  view.GetAdButtonColor = &adColors;

  // The plain collect always works, so it looks like a button that does.
  view.GetWithoutAdButton = &RaisedButton(card, "GetWithoutAdButton", MenuSprites::kPill, Palette::kGreen,
                                          Palette::kGreenShadow, kBottom, {0, 60}, {420, 110});
  Headline(RaisedButtonFace(*view.GetWithoutAdButton), "Label", "Collect", 50, Palette::kGreenShadow);

  view.CollectButton = &RaisedButton(card, "CollectButton", MenuSprites::kPill, Palette::kGreen,
                                     Palette::kGreenShadow, kCentre, {0, -250}, {600, 170});
  Headline(RaisedButtonFace(*view.CollectButton), "Label", "Collect", 70, Palette::kGreenShadow);

  // Built last, so that it lies over the card and its buttons.
  engine::GameObject& locker = BuildWindowLocker(root);
  view.WindowLocker = &locker;
  view.Loader = locker.Find("Loader");
  locker.SetActive(false);

  // Wakes the view now, so that it is on the bus before it is first shown.
  root.SetActive(true);
  root.SetActive(false);
  return view;
}

// Short enough to sit in the lower part of the win card, under the crystals won.
NextLocationSlider& BuildNextLocationSlider(engine::GameObject& parent) {
  MenuSprites::Register(parent.scene().resources());
  auto& panel = Place(parent, "NextLocationSlider", kCentre, {}, {800, 130}).gameObject();
  Paint(panel, MenuSprites::kRoundedRect, {0.93f, 0.96f, 1, 1}, true).raycastTarget = false;
  auto& slider = panel.AddComponent<NextLocationSlider>();

  auto& iconBack = Picture(panel, "LocationIconBack", MenuSprites::kCircle, Palette::kTrack, kLeft, {16, 0},
                           {104, 104});
  slider.LocationIcon = &Picture(iconBack.gameObject(), "LocationIcon", "", engine::Color::White(), kCentre, {}, {84, 84});
  Label(panel, "NextLocationCaption", "Next location", 28, Palette::kGreyShadow, kTopLeft, {140, -8}, {300, 36},
        engine::TextAnchor::MiddleLeft);
  slider.LocationTitle = &Label(panel, "LocationTitle", "", 40, Palette::kInk, kTopLeft, {140, -38}, {420, 48},
                                engine::TextAnchor::MiddleLeft);
  slider.LocationTitle->bold = true;

  auto& barRect = Place(panel, "LocationSlider", kBottomLeft, {140, 16}, {440, 34});
  Paint(barRect.gameObject(), MenuSprites::kPill, Palette::kTrack, true).raycastTarget = false;
  auto& fillArea = Fill(barRect.gameObject(), "FillArea");
  auto& fill = Fill(fillArea.gameObject(), "Fill");
  Paint(fill.gameObject(), MenuSprites::kPill, Palette::kGreen, true).raycastTarget = false;
  auto& bar = barRect.gameObject().AddComponent<engine::Slider>();
  // The slider sizes Fill inside FillArea, which stretches over the whole bar, so a full bar
  // covers the track exactly.
  bar.fillRect = &fill;
  // The bar just displays progress; the player cannot drag it.
  bar.interactable = false;
  slider.LocationSlider = &bar;

  Label(panel, "LevelsCaption", "Levels done", 28, Palette::kGreyShadow, kTopLeft, {600, -6}, {200, 32});

  slider.NaveCount = &Headline(panel, "NaveCount", "0", 52, Palette::kGreenShadow, kBottomLeft, {0, 0}, {80, 70});
  // The count swells about its middle.
  auto* countRect = slider.NaveCount->gameObject().GetComponent<engine::RectTransform>();
  // Growing about the bottom left corner would push the number up and to the right. With a centred
  // pivot, {640, 50} puts the 80 x 70 box at x 600 to 680 and y 15 to 85, which ends where the
  // separator begins and shares its bottom edge. A change of the box's size needs a new position
  // here.
  countRect->pivot = {0.5f, 0.5f};
  countRect->anchoredPosition = {640, 50};
  Label(panel, "CountSeparator", "/", 44, Palette::kInk, kBottomLeft, {680, 15}, {30, 70}).bold = true;
  slider.NeedCount = &Label(panel, "NeedCount", "0", 48, Palette::kInk, kBottomLeft, {710, 15}, {80, 70},
                            engine::TextAnchor::MiddleLeft);
  slider.NeedCount->bold = true;
  return slider;
}
