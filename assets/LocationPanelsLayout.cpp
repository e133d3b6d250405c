/*
 * Builds three hidden parts of the interface, the popup for a newly unlocked location, the
 * tutorial card and the tap hint, and stores pointers to them in ui.NewLocation and ui.Tutorial.
 * The popup gets one sparkle ring per configured location and passes the rings to a selector by
 * location id. The tutorial card stacks all its pictures in one slot, so whoever opens it has to
 * show just the fitting one. Looping clips move the rings and the hint. The base data and the
 * LocationPictures sprites must be in place first, since both are read while building.
 */
#include "assets/LocationPanelsLayout.h"

#include <cmath>
#include <numbers>
#include <string>

#include "assets/InterfaceWidgets.h"
#include "assets/LocationPictures.h"
#include "assets/MenuSprites.h"
#include "data/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/NewAchivementParticleSelector.h"
#include "ui/UserInterfaceManager.h"

namespace {

using namespace InterfaceWidgets;

constexpr int kSparkles = 10;
constexpr float kSparkleSeconds = 3;
constexpr float kHintSeconds = 1.2f;
constexpr float kPopupCardTop = 600;  // from the bottom edge
constexpr float kSheetMargin = 20;    // of the sheet above the card
constexpr float kSheetOverhang = 60;  // below the screen, so its lower corners never show

// Each location's colours for its celebration: the first three are the sparkle tints.
Color SparkleColor(int locationId, int index) {
  static const Color palettes[][3] = {{kGold, kGreen, kBlue},
                                      {kPink, Color{0.6f, 0.3f, 1.0f, 1}, Color{0.2f, 0.9f, 1.0f, 1}},
                                      {Color{0.3f, 1.0f, 0.8f, 1}, kGold, Color{0.5f, 0.9f, 0.4f, 1}}};
  // Ids beyond the table wrap around: id 3 gets the colours of id 0. The cast to unsigned comes
  // before the remainder, so a negative id still lands inside the table.
  const auto& palette = palettes[static_cast<std::size_t>(locationId) % std::size(palettes)];
  return palette[static_cast<std::size_t>(index) % 3];
}

// A slowly turning, breathing ring of sparkles around the location's name, with the engine's
// particle burst in the location's own kind.
GameObject& Sparkles(GameObject& parent, const Location& location) {
  GameObject& ring = Node(parent, "Particles" + location.Name, {0, 560}, {900, 900});
  for (int i = 0; i < kSparkles; ++i) {
    // Ten sparkles stand 36 degrees apart, alternately on a wide and a narrow ellipse whose height
    // is 0.45 of its width. Sparkle 0 is at (380, 0), sparkle 1 at about (243, 79) and sparkle 5
    // at (-300, 0).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSparkles;
    const float radius = i % 2 == 0 ? 380.0f : 300.0f;
    const float size = i % 2 == 0 ? 60.0f : 40.0f;
    GameObject& sparkle = Node(ring, "Sparkle" + std::to_string(i), {radius * std::cos(angle), radius * 0.45f * std::sin(angle)},
                               {size, size});
    // Shape and tint both repeat every three sparkles, so the crystals (0, 3, 6 and 9) take the
    // palette's first colour and the circles share the other two.
    Picture(sparkle, i % 3 == 0 ? MenuSprites::kCrystal : MenuSprites::kCircle, SparkleColor(location.Id, i));
  }
  auto& particles = ring.AddComponent<engine::ParticleSystem>();
  // Unlike the palette, the kind does not wrap: id 0 asks for kind 2 and id 3 for kind 5.
  particles.kind = 2 + location.Id;
  particles.loop = true;
  particles.duration = 1.5f;
  particles.playOnAwake = true;
  auto& animation = ring.AddComponent<engine::Animation>();
  // The clip belongs to a component of this same ring, so the raw pointer it captures lives as
  // long as the clip does.
  GameObject* turning = &ring;
  animation.AddClip({"Sparkle", kSparkleSeconds, true,
                     [turning](GameObject&, float t) {
                       ScaleTo(turning, Pulse(t, kSparkleSeconds, 0.12f));
                       // Sways by up to 8 degrees either way. Over the 3 second loop the sine's
                       // argument reaches 6.3, almost exactly one full turn (6.283), so the jump
                       // back to t = 0 can't be seen. A different kSparkleSeconds needs a
                       // different factor to keep it so.
                       turning->transform().localRotation = engine::Quaternion::Euler({0, 0, 8 * std::sin(t * 2.1f)});
                     },
                     {}});
  animation.defaultClip = "Sparkle";
  animation.playAutomatically = true;
  ring.SetActive(false);
  return ring;
}

// What the panel can show for a check point, under the title.
void BuildTutorialPictures(UserInterfaceManager& ui, GameObject& card, engine::Resources& resources) {
  // All pictures are centred on this slot and start hidden, so two active ones would cover each
  // other.
  GameObject& slot = Node(card, "TutorialPicture", {0, 180}, {300, 300});
  const std::string_view buffs[] = {LocationPictures::kHelmet, LocationPictures::kSpring, LocationPictures::kWings,
                                    LocationPictures::kLevelBonus};
  for (std::size_t i = 0; i < std::size(buffs); ++i) {
    GameObject& buff = Node(slot, "TutoralBuff" + std::to_string(i + 1), {0, 0}, {280, 280});
    Picture(buff, buffs[i], Color::White());
    buff.SetActive(false);
    // The list's order is what ties a picture to its buff: entry 0 is "TutoralBuff1", the helmet,
    // and entry 3 the level bonus. Reordering the names above changes which picture an index
    // shows.
    ui.Tutorial.TutoralBuffObjects.push_back(&buff);
  }
  // Enemy type 0 is a die like the player's; type 1 a bigger one.
  const Color enemyColors[] = {Color{0.95f, 0.35f, 0.35f, 1}, Color{0.62f, 0.35f, 0.95f, 1}};
  const float enemySizes[] = {200, 280};
  for (std::size_t i = 0; i < std::size(enemyColors); ++i) {
    GameObject& enemy = Node(slot, "TutorialEnemy" + std::to_string(i), {0, 0}, {enemySizes[i], enemySizes[i]});
    Picture(enemy, MenuSprites::kDiceIcon, enemyColors[i]);
    enemy.SetActive(false);
    ui.Tutorial.TutorialEnemyObjects.push_back(&enemy);
  }
  GameObject& table = Node(slot, "TableTutorialImage", {0, 0}, {280, 280});
  ui.Tutorial.TableTutorialImage = &Picture(table, "", Color::White());
  table.SetActive(false);
  // Entry 0 is the collapsing table and entry 1 the trap, while the slider is kept apart. The
  // sprites are looked up here, once, so LocationPictures::Register must already have run.
  ui.Tutorial.TableImages = {resources.FindSprite(LocationPictures::kCollapsingTable),
                             resources.FindSprite(LocationPictures::kTrap)};
  ui.Tutorial.SliderTableImage = resources.FindSprite(LocationPictures::kSlider);
}

// Two soft circles where the thumbs go, breathing, and the words between them. The hint lives on
// the heads-up display: it is about play, and the title under it has a how-to line of its own.
void BuildTapHint(UserInterfaceManager& ui, GameObject& canvasRoot) {
  // Falls back to the canvas root when the heads-up display has not been built, so that has to
  // come first for the hint to appear and vanish together with it.
  GameObject& hint = Panel(ui.Hud.InGameParentObject ? *ui.Hud.InGameParentObject : canvasRoot, "TapTutorial", false);
  Headline(hint, "TapTutorialText", "Tap left or right to hop!", 64, {0, -420}, {1000, 100});
  GameObject* thumbs[2];
  for (int side = 0; side < 2; ++side) {
    GameObject& thumb = Node(hint, side == 0 ? "TapLeftHint" : "TapRightHint", {side == 0 ? -300.0f : 300.0f, -620}, {200, 200});
    Picture(thumb, MenuSprites::kRing, kSoftWhite);
    Picture(Node(thumb, "Dot", {0, 0}, {90, 90}), MenuSprites::kCircle, kSoftWhite);
    thumbs[side] = &thumb;
  }
  auto& animation = hint.AddComponent<engine::Animation>();
  // The array is captured by value, which copies both pointers; a reference would dangle once this
  // function returns.
  animation.AddClip({"Tap", kHintSeconds, true,
                     [thumbs](GameObject&, float t) {
                       ScaleTo(thumbs[0], Pulse(t, kHintSeconds / 2, 0.18f));
                       // The right thumb's clock runs 0.6 seconds late: it is negative through the
                       // first half of the 1.2 second loop and passes zero when the left thumb's
                       // 0.6 second pulse is over.
                       ScaleTo(thumbs[1], Pulse(t - kHintSeconds / 2, kHintSeconds / 2, 0.18f));
                     },
                     {}});
  animation.defaultClip = "Tap";
  animation.playAutomatically = true;
  ui.Tutorial.TapTutorial = &hint;
}

}  // namespace

void BuildNewLocationPopup(UserInterfaceManager& ui, engine::GameObject& canvasRoot) {
  GameObject& popup = Panel(canvasRoot, "NewAchievementParent", false);
  Picture(popup, "", Color::Clear(), true);  // the win screen's buttons wait underneath
  auto& selector = popup.AddComponent<NewAchivementParticleSelector>();
  for (const Location& location : DataManager::BaseData().Locations) {
    // Keyed by the location's id and not by its place in the list, so the configured locations may
    // come in any order. The rings all lie at the same spot, so only one should be active.
    selector.LocationParticles.push_back({location.Id, &Sparkles(popup, location)});
  }
  GameObject& banner = Node(popup, "NewLocationBanner", {0, 760}, {760, 130});
  Picture(banner, MenuSprites::kPill, kPink);
  Headline(banner, "NewLocationBannerText", "New world unlocked!", 64, {0, 0}, {740, 120});
  // Has the same centre as the sparkle rings, (0, 560), and is added after them so that the name
  // is drawn on top. Moving one means moving the other.
  ui.NewLocation.NewAchievementNameText = &Headline(popup, "NewAchievementNameText", "", 150, {0, 560}, {1000, 200});
  // On the bottom edge, on a sheet from edge to edge: the new location's preview dice hopping on
  // its near tables must not peep out beside the card.
  GameObject& sheet = Node(popup, "NewLocationSheet", {0, -kSheetOverhang}, {0, kPopupCardTop + kSheetMargin + kSheetOverhang});
  auto* sheetRect = sheet.GetComponent<engine::RectTransform>();
  sheetRect->anchorMin = {0, 0};
  sheetRect->anchorMax = {1, 0};
  sheetRect->pivot = {0.5f, 0};
  Picture(sheet, MenuSprites::kRoundedRect, Color{0.90f, 0.94f, 1.0f, 1});
  // The 260 is half the card's height of 520. Centred at 340, the card spans 80 to 600, while the
  // sheet, 680 tall and starting at -60, ends at 620. A new card height needs a new offset here.
  GameObject& card = Card(popup, "NewLocationCard", {0, kPopupCardTop - 260}, {900, 520});
  auto* cardRect = card.GetComponent<engine::RectTransform>();
  cardRect->anchorMin = cardRect->anchorMax = {0.5f, 0};
  Label(card, "NewLocationQuestion", "Play there next level?", 52, kInk, {0, 170}, {820, 80}, true);
  ui.NewLocation.SelectNewLocationbutton =
      &RoundButton(card, "SelectNewLocationbutton", "Let's go!", kGreen, {0, 20}, {620, 170}, 66);
  ui.NewLocation.NewAchievementCloseButton =
      &RoundButton(card, "NewAchievementCloseButton", "Later", kBlue, {0, -160}, {420, 120}, 52);
  ui.NewLocation.NewAchivementParticleSelector = &selector;
  ui.NewLocation.NewAchievementParent = &popup;
}

void BuildTutorialPanel(UserInterfaceManager& ui, engine::GameObject& canvasRoot) {
  // The hint is built outside the panel, so each of the two can be shown while the other is
  // hidden.
  BuildTapHint(ui, canvasRoot);
  GameObject& panel = Panel(canvasRoot, "TutorialParentObject", false);
  Picture(panel, "", Color::Clear(), true);  // paused: taps must not reach the die
  GameObject& card = Card(panel, "TutorialCard", {0, -80}, {900, 1040});
  ui.Tutorial.TutorialName = &Label(card, "TutorialName", "", 84, kInk, {0, 420}, {820, 110}, true);
  BuildTutorialPictures(ui, card, canvasRoot.scene().resources());
  ui.Tutorial.TutoralDesc = &Label(card, "TutoralDesc", "", 48, kInk, {0, -90}, {800, 230});
  // One row of three labels, of which only the number is handed to the manager; caption and unit
  // are fixed. The row starts hidden, since not everything the card explains has a duration.
  GameObject& time = Node(card, "TutoralTimeParent", {0, -260}, {420, 90});
  Picture(time, MenuSprites::kPill, Color{0.25f, 0.56f, 0.97f, 0.15f});
  Label(time, "TutoralTimeCaption", "Lasts", 46, kBlue, {-90, 0}, {200, 80}, true);
  ui.Tutorial.TutoralTimeText = &Label(time, "TutoralTimeText", "0", 56, kBlue, {50, 0}, {100, 80}, true);
  Label(time, "TutoralTimeUnit", "s", 46, kBlue, {120, 0}, {60, 80}, true);
  time.SetActive(false);
  ui.Tutorial.TutoralTimeParent = &time;
  ui.Tutorial.TutoralOkButton = &RoundButton(card, "TutoralOkButton", "Good", kGreen, {0, -400}, {560, 160}, 64);
  // Relies on RoundButton making the label the button's first child. With another child in front,
  // the text pointer would no longer refer to the label.
  ui.Tutorial.TutorialOkText = ui.Tutorial.TutoralOkButton->gameObject().child(0)->GetComponent<engine::Text>();
  // Hidden separately from the panel, so showing the panel alone does not offer the button; it has
  // to be activated as well.
  ui.Tutorial.TutoralOkButton->gameObject().SetActive(false);
  ui.Tutorial.TutorialParentObject = &panel;
}
