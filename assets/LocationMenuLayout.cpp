/*
 * Builds the world-picking menu as a hidden tree of widgets under the canvas root and stores
 * pointers to its working parts in ui.Locations. BuildLocationMenu makes the swipe area, the sheet
 * and the card, then hands the card to one helper each for the picture, the progress and the
 * select state. The helpers only lay widgets out: some of them share the same place on the card,
 * and the users of the stored pointers choose which one shows. The main menu has to be built
 * earlier if its location button is to be linked.
 */
#include "assets/LocationMenuLayout.h"

#include "assets/InterfaceWidgets.h"
#include "assets/LocationPictures.h"
#include "assets/MenuSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/MainMenuView.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

namespace {

using namespace InterfaceWidgets;

constexpr Vector2 kCardSize{960, 1000};
constexpr float kCardBottom = 160;
constexpr float kSheetMargin = 20;
constexpr float kSheetOverhang = 60;  // below the screen, so its lower corners never show
constexpr Color kSheet{0.90f, 0.94f, 1.0f, 1};

// Makes the position given at creation count from the bottom centre of the screen. The card's y of
// 160 + 1000 / 2 = 660 then puts its lower edge at 160 and its upper edge at 1160, whatever the
// screen's height.
void AnchorToBottom(GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 0};
}

// Sized for the card, whose half width is 480: at x = 405 an arrow 140 wide reaches from 335 to
// 475, so it clears the picture frame's edge at 310 and stays on the card.
engine::Button& ArrowButton(GameObject& parent, const std::string& name, const std::string& arrow, float x) {
  GameObject& object = Node(parent, name, {x, 200}, {140, 140});
  Picture(object, MenuSprites::kCircle, kBlue, true);
  Headline(object, name + "Label", arrow, 80, {0, 4}, {140, 140});
  return object.AddComponent<engine::Button>();
}

void BuildPicture(UserInterfaceManager& ui, GameObject& card) {
  GameObject& frame = Node(card, "LocationImageFrame", {0, 200}, {620, 388});
  Picture(frame, MenuSprites::kRoundedRect, kInk);
  // Has the 320 x 200 proportions of the postcards (1.6), so they are not stretched. The frame
  // around it leaves an ink border of 10 at the sides and 6.5 above and below.
  GameObject& picture = Node(frame, "LocationImage", {0, 0}, {600, 375});
  ui.Locations.LocationImage = &Picture(picture, "", Color::White());
  GameObject& locked = Panel(frame, "LocationLocked", false);
  Picture(locked, MenuSprites::kRoundedRect, Color{0.08f, 0.1f, 0.2f, 0.55f});
  Picture(Node(locked, "LocationLockedIcon", {0, 10}, {150, 150}), LocationPictures::kPadlock, Color::White());
  ui.Locations.LocationLocked = &locked;
  GameObject& fresh = Node(frame, "NewLocationNotificationInMenu", {240, 170}, {170, 76});
  Picture(fresh, MenuSprites::kPill, kPink);
  Headline(fresh, "NewLocationNotificationLabel", "NEW!", 44, {0, 0}, {170, 76});
  fresh.SetActive(false);
  ui.Locations.NewLocationNotificationInMenu = &fresh;
}

// The level line (-130 to -50) and the locked description (-115 to -5) overlap, so only one of
// them may show at a time. The description and the unlock bar start hidden, which leaves the card
// in its unlocked state.
void BuildProgress(UserInterfaceManager& ui, GameObject& card) {
  ui.Locations.LocationCurrentLevel =
      &Label(card, "LocationCurrentLevel", "Current level: 1", 64, kBlue, {0, -90}, {820, 80}, true);
  ui.Locations.LocationDescriptionLocked =
      &Label(card, "LocationDescriptionLocked", "", 46, kInk, {0, -60}, {820, 110});
  ui.Locations.LocationDescriptionLocked->gameObject().SetActive(false);
  ui.Locations.LocationAchievementProgress = &Bar(card, "LocationAchievementProgress", {0, -190}, {640, 64}, kOrange);
  ui.Locations.LocationAchievementProgressText = &Headline(ui.Locations.LocationAchievementProgress->gameObject(),
                                                 "LocationAchievementProgressText", "0 / 0", 44, {0, 0}, {640, 64});
  ui.Locations.LocationAchievementProgress->gameObject().SetActive(false);
}

// The play button sits in a holder that the menu shows or hides; the selected mark takes its place.
void BuildSelectState(UserInterfaceManager& ui, GameObject& card) {
  GameObject& holder = Node(card, "SelectLocationButtonHolder", {0, -350}, {560, 150});
  ui.Locations.SelectLocationButton =
      &RoundButton(holder, "SelectLocationButton", "Play here", kGreen, {0, 0}, {560, 150}, 62);
  GameObject& selected = Node(card, "SelectedObject", {0, -350}, {560, 130});
  Picture(selected, MenuSprites::kPill, Color{0.27f, 0.80f, 0.42f, 0.2f});
  Label(selected, "SelectedLabel", "Playing here", 54, kGreen, {0, 0}, {560, 130}, true);
  selected.SetActive(false);
  ui.Locations.SelectedObject = &selected;
}

// Under the card, edge to edge from the card's top down: dice of the preview hopping on its near
// tables would otherwise peep out beside the card, cut by it and by the screen's edge.
void BuildSheet(GameObject& parent, float cardTop) {
  // A width of 0 between anchors 0 and 1 means as wide as the parent. With the card's top at 1160
  // the height is 1160 + 20 + 60 = 1240; starting 60 below the screen, the sheet ends at 1180, 20
  // above the card.
  GameObject& sheet = Node(parent, "LocationSheet", {0, -kSheetOverhang}, {0, cardTop + kSheetMargin + kSheetOverhang});
  auto* rect = sheet.GetComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  Picture(sheet, MenuSprites::kRoundedRect, kSheet, true);
}

}  // namespace

void BuildLocationMenu(UserInterfaceManager& ui, engine::GameObject& canvasRoot) {
  GameObject& menu = Panel(canvasRoot, "LocationMenuObject", false);
  // The whole screen takes swipes; the buttons on it still take their taps.
  GameObject& swipeArea = Panel(menu, "SwipeLocationElement");
  Picture(swipeArea, "", Color::Clear(), true);
  ui.Locations.SwipeLocationElement = &swipeArea.AddComponent<SwipeElement>();
  Anchored(Headline(swipeArea, "LocationMenuTitle", "Worlds", 110, {0, -170}, {900, 150}), {0.5f, 1});
  // Kept on the bottom edge, so the card and the OK button stay on screen however short it is.
  BuildSheet(swipeArea, kCardBottom + kCardSize.y);
  // Added after the sheet, because later siblings are drawn over earlier ones.
  GameObject& card = Card(swipeArea, "LocationCard", {0, kCardBottom + kCardSize.y / 2}, kCardSize);
  AnchorToBottom(card);
  ui.Locations.LocationName = &Label(card, "LocationName", "", 90, kInk, {0, 440}, {700, 110}, true);
  BuildPicture(ui, card);
  BuildProgress(ui, card);
  BuildSelectState(ui, card);
  ui.Locations.PrevLocationButton = &ArrowButton(card, "PrevLocationButton", "<", -405);
  ui.Locations.NextLocationButton = &ArrowButton(card, "NextLocationButton", ">", 405);
  // Spans 25 to 155 above the bottom edge, just under the card's lower edge at 160, so a taller
  // button also needs a larger kCardBottom.
  ui.Locations.OKLocationButton = &RoundButton(swipeArea, "OKLocationButton", "OK", kOrange, {0, 90}, {420, 130}, 60);
  AnchorToBottom(ui.Locations.OKLocationButton->gameObject());
  ui.Locations.LocationMenuObject = &menu;
  // With no main menu view yet, the pointer is left as it was and nothing is linked.
  if (ui.Global.MainMenuView) ui.Locations.OpenLocationMenuButton = ui.Global.MainMenuView->LocationButton;
}
