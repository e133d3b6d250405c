/*
 * Builds the skins shop in code: a hidden full-screen panel with a die stage, a name and price, a
 * paged grid of cells and a row of alternative main buttons, plus the main menu button that opens
 * it. BuildCustomizeMenu registers sprites, meshes and templates first, then runs the Build
 * functions in turn; each creates its objects under the panel and stores pointers to them in the
 * shared CustomizeMenuFullScreenView. Pages, dots and cells are not created here but registered as
 * templates, whose builders lay out each instance from its sibling index. They therefore depend on
 * being parented, in order, before the builder runs.
 */
#include "assets/CustomizeMenuLayout.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "assets/MenuLayouts.h"
#include "assets/MenuSprites.h"
#include "assets/MenuWidgets.h"
#include "assets/MeshBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ButtonValue.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/DiceCustomizeSliderElement.h"
#include "ui/ImageColorSwitcher.h"
#include "ui/MainMenuView.h"
#include "ui/PagedScrollRect.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

using namespace MenuWidgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};

// The page and dot names come from CustomizeMenu, but the cell's name stays local because the view
// is handed the found template itself.
constexpr const char* kCellResource = "CustomizeElement";
constexpr const char* kLockMesh = "Mesh/UI/Padlock";
constexpr const char* kLockDiscMesh = "Mesh/UI/PadlockDisc";

// A page is three rows of three cells; pages sit side by side in the scroll content.
constexpr Vector2 kPageSize{900, 700};
// Three rows of 220 with two gaps of 20 fill the page height of 700 exactly. Across, three cells
// and two gaps take 820 of 900, leaving a margin of 40 on each side. Change the cell, gap or page
// size together.
constexpr Vector2 kCellSize{260, 220};
constexpr float kCellGap = 20;
constexpr int kColumns = 3;
constexpr float kDotSpacing = 44;
constexpr Vector2 kMainButtonSize{620, 170};
constexpr float kMainButtonY = -780;
// Serves as both the clip's length and the divisor in its sampler, so the easing finishes exactly
// when the clip does.
constexpr float kChangeSeconds = 0.35f;
// The dice lean toward the viewer, so their tops show while they spin.
constexpr float kModelTilt = 18;
// Canvas units toward the viewer: the lock stands in front of the die it covers.
constexpr float kLockDepth = -160;
// Less negative than the lock's depth, so the disc lies behind the lock but still in front of the
// die.
constexpr float kLockDiscDepth = -120;

constexpr Color kCellTint{0.27f, 0.63f, 1, 0.15f};
constexpr Color kBackdrop{0.45f, 0.72f, 0.98f, 1};
constexpr Color kGold{1, 0.80f, 0.22f, 1};
constexpr Color kGoldDark{0.78f, 0.55f, 0.10f, 1};

GameObject& Node(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  return Place(parent, name, anchor, position, size).gameObject();
}

// A button whose own object carries the shadow, so hiding it hides the whole button.
engine::Button& StateButton(GameObject& parent, const std::string& name, Color face, Color shadow) {
  // All the buttons made here share one position and size, so they are alternatives: two active at
  // once would cover each other.
  GameObject& holder = Node(parent, name, kCentre, {0, kMainButtonY}, kMainButtonSize);
  Paint(holder, MenuSprites::kPill, shadow, true);
  auto& faceRect = Fill(holder, name + "Face");
  faceRect.anchoredPosition = {0, kButtonLift};
  // The face gives up raycasts so that presses reach the holder, which carries the Button.
  Paint(faceRect.gameObject(), MenuSprites::kPill, face, true).raycastTarget = false;
  return holder.AddComponent<engine::Button>();
}

// Relies on StateButton adding the face as the holder's first child. Labels and icons go under the
// face, so index 0 stays valid; a child inserted before it would break this, and a button without
// children must not be passed.
GameObject& FaceOf(GameObject& button) { return *button.child(0); }
GameObject& FaceOf(engine::Button& button) { return FaceOf(button.gameObject()); }

// Builds on StateButton and hangs the value text and icons on the face, so they are lifted with
// it. An empty icon name leaves that side without a picture, as on the right of the buy button.
ButtonValue& ValueButton(GameObject& parent, const std::string& name, Color face, Color shadow,
                         std::string_view leftIcon, std::string_view rightIcon) {
  engine::Button& button = StateButton(parent, name, face, shadow);
  GameObject& shown = FaceOf(button);
  auto& value = button.gameObject().AddComponent<ButtonValue>();
  value._value = &Headline(shown, name + "Value", "", 76, shadow, kCentre, {20, 0}, {360, 130});
  if (!leftIcon.empty()) Picture(shown, "LeftIcon", leftIcon, Color::White(), kLeft, {50, 0}, {96, 96});
  if (!rightIcon.empty()) Picture(shown, "RightIcon", rightIcon, Color::White(), kRight, {-50, 0}, {90, 90});
  return value;
}

// Gives the button two colour sets: index 0 is its own colours, index 1 the greys. Within a set
// the order must match Images, face first and shadow second, or the two would swap.
ImageColorSwitcher& Switcher(ButtonValue& button, Color face, Color shadow) {
  GameObject& object = button.gameObject();
  auto& switcher = object.AddComponent<ImageColorSwitcher>();
  switcher.Images = {FaceOf(object).GetComponent<engine::Image>(), object.GetComponent<engine::Image>()};
  switcher.Colors = {{{face, shadow}}, {{Palette::kGrey, Palette::kGreyShadow}}};
  return switcher;
}

void BuildTopBar(GameObject& root, CustomizeMenuFullScreenView& view) {
  view.UndoButton = &ShadowButton(root, "UndoButton", MenuSprites::kCircle, Palette::kRed, {0.75f, 0.15f, 0.18f, 1},
                                  kTopLeft, {40, -60}, {130, 130});
  Picture(view.UndoButton->gameObject(), "Icon", MenuSprites::kCross, Color::White(), kCentre, {}, {70, 70});
  // Beside the close button rather than centred, so a narrow screen's counter does not reach it.
  Headline(root, "CustomizeTitle", "Skins", 90, Palette::kBlueShadow, kTopLeft, {200, -70}, {400, 120}).alignment =
      engine::TextAnchor::MiddleLeft;
  auto& counter = Node(root, "CrystalCounter", kTopRight, {-40, -70}, {360, 110});
  Paint(counter, MenuSprites::kPill, Palette::kPanel, true).raycastTarget = false;
  Picture(counter, "CrystalIcon", MenuSprites::kCrystal, Color::White(), kLeft, {10, 0}, {100, 100});
  view.CrystallsCountText = &Label(counter, "CrystallsCountText", "0", 60, Palette::kInk, kLeft, {115, 0}, {225, 100});
  view.CrystallsCountText->bold = true;
}

// The sampler ignores the object it is given and scales the captured models node. That raw pointer
// must outlive the clip, which holds here because the node is a child of the stage that owns the
// animation.
engine::AnimationClip ChangeClip(GameObject* models) {
  engine::AnimationClip clip;
  clip.name = "Change";
  clip.length = kChangeSeconds;
  clip.sample = [models](GameObject&, float t) {
    // Time becomes a 0 to 1 fraction, so 0.175 s gives 0.5. OutBack overshoots full size before
    // settling at 1, which makes the new die pop.
    const float scale = engine::Evaluate(engine::Ease::OutBack, t / kChangeSeconds);
    models->transform().localScale = {scale, scale, scale};
  };
  return clip;
}

void BuildStage(GameObject& root, CustomizeMenuFullScreenView& view) {
  GameObject& stage = Node(root, "DiceStage", kCentre, {0, 550}, {1080, 560});
  auto& swipe = Fill(stage, "DiceSwipeArea").gameObject();
  // The image is fully clear, so nothing is drawn, and unlike the button faces its raycastTarget
  // is not switched off.
  Paint(swipe, "", Color::Clear());
  view.SwipeCustomizeElement = &swipe.AddComponent<SwipeElement>();
  Picture(stage, "Pedestal", MenuSprites::kCircle, {1, 1, 1, 0.35f}, kCentre, {0, -20}, {500, 500});
  auto& effect = Picture(stage, "ChangeDiceCustomizeEffect", MenuSprites::kRing, kGold, kCentre, {0, -20}, {560, 560});
  effect.gameObject().SetActive(false);
  view.ChangeDiceCustomizeEffect = &effect.gameObject();
  GameObject& models = Node(stage, "DiceCustomizeParent", kCentre, {0, -20}, {400, 400});
  // The tilt sits on the parent, so models placed under it inherit the lean and can keep their own
  // local rotation.
  models.transform().localRotation = engine::Quaternion::Euler({kModelTilt, 0, 0});
  view.DiceCustomizeParent = &models;
  view.DiceCustomizeLocked = &Node(stage, "DiceCustomizeLocked", kCentre, {150, -170}, {100, 100});
  view.DiceCustomizeLocked->SetActive(false);
  auto& animation = stage.AddComponent<engine::Animation>();
  // The clip needs the models node, so this has to follow its creation. The default clip's name
  // must match the one ChangeClip sets.
  animation.AddClip(ChangeClip(&models));
  animation.defaultClip = "Change";
  view.CustomizeRotationAnimation = &animation;
}

void BuildNameAndPrice(GameObject& root, CustomizeMenuFullScreenView& view) {
  view.CustomizeName = &Headline(root, "CustomizeName", "", 76, Palette::kBlueShadow, kCentre, {0, 232}, {900, 90});
  auto& price = Node(root, "DicePriceParent", kCentre, {0, 150}, {300, 86});
  Paint(price, MenuSprites::kPill, Palette::kPanel, true).raycastTarget = false;
  Picture(price, "CrystalIcon", MenuSprites::kCrystal, Color::White(), kLeft, {12, 0}, {74, 74});
  view.DicePriceValue = &Label(price, "DicePriceValue", "", 54, Palette::kInk, kLeft, {95, 0}, {190, 80});
  view.DicePriceValue->bold = true;
  view.DicePriceParent = &price;
}

void BuildGrid(GameObject& root, CustomizeMenuFullScreenView& view) {
  auto& card = Node(root, "GridCard", kCentre, {0, -290}, {980, 770});
  Paint(card, MenuSprites::kRoundedRect, Palette::kPanel, true);
  // The mask is one page in size and clips the neighbouring pages. Centred at 15 in a card 770
  // tall, it runs from 365 down to -335, which leaves a band above the card's edge at -385 for the
  // dots at -355.
  auto& mask = Place(card, "SliderCustomizeMask", kCentre, {0, 15}, kPageSize);
  mask.gameObject().AddComponent<engine::RectMask>();
  Paint(mask.gameObject(), "", Color::Clear());
  // Starts with no width and is pinned to the mask's left edge; BuildPage widens it as pages are
  // added.
  auto& content = Place(mask.gameObject(), "DiceCustomizeSliderParent", kLeft, {}, {0, kPageSize.y});
  auto& scroll = mask.gameObject().AddComponent<PagedScrollRect>();
  scroll.content = &content;
  scroll.viewport = &mask;
  scroll.vertical = false;
  view.SliderCustomizeMask = &mask;
  view.SliderCustomize = &scroll;
  view.DiceCustomizeSliderParent = &content.gameObject();
  // Also starts at zero width, and BuildPageDot grows it.
  view.DiceCustomizeSliderPagesParent = &Node(card, "DiceCustomizeSliderPagesParent", kCentre, {0, -355}, {0, 30});
}

// Creates the alternatives for the main button spot. Nothing here chooses between them, so all are
// left active until other code hides the ones that do not apply.
void BuildMainButtons(GameObject& root, CustomizeMenuFullScreenView& view) {
  view.SelectButton = &StateButton(root, "SelectButton", Palette::kGreen, Palette::kGreenShadow);
  Headline(FaceOf(*view.SelectButton), "Label", "Select", 76, Palette::kGreenShadow);
  view.SelectedButton = &StateButton(root, "SelectedButton", Palette::kGrey, Palette::kGreyShadow);
  Headline(FaceOf(*view.SelectedButton), "Label", "Selected", 76, Palette::kGreyShadow);
  view.BuyButton = &ValueButton(root, "BuyButton", Palette::kOrange, Palette::kOrangeShadow, MenuSprites::kCrystal, "");
  // The buy and ad buttons get a switcher so they can turn grey in place; the loading button is
  // grey from the start and needs none.
  view.BuyButtonColor = &Switcher(*view.BuyButton, Palette::kOrange, Palette::kOrangeShadow);
  view.ADButton = &ValueButton(root, "ADButton", Palette::kPurple, Palette::kPurpleShadow, MenuSprites::kPlay,
                               MenuSprites::kCrystal);
  view.ADButtonColor = &Switcher(*view.ADButton, Palette::kPurple, Palette::kPurpleShadow);
  view.ADLoadingButton =
      &ValueButton(root, "ADLoadingButton", Palette::kGrey, Palette::kGreyShadow, MenuSprites::kRing, MenuSprites::kCrystal);
}

// The menu opens from where the main menu's skins button stands, and keeps its dot.
void BuildOpenButton(MainMenuView& menu, CustomizeMenu& customize) {
  engine::Button* skins = menu.AchievementButton;
  // The old button's parent is the object that positions it, so that parent is what gets measured
  // and later hidden. Without a button or a rect, the new one falls back to the menu object or to
  // {40, 110}.
  GameObject* holder = skins ? skins->gameObject().parent() : nullptr;
  auto* place = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
  GameObject& parent = holder && holder->parent() ? *holder->parent() : menu.gameObject();
  const Vector2 position = place ? place->anchoredPosition : Vector2{40, 110};
  // Only the position is copied; the anchor is fixed at the left middle, so the spot matches when
  // the old holder is anchored there too.
  engine::Button& open = ShadowButton(parent, "OpenCustomizeMenuButton", MenuSprites::kCircle, Palette::kGreen,
                                      Palette::kGreenShadow, kLeft, position, {150, 150});
  Picture(open.gameObject(), "Icon", MenuSprites::kDiceIcon, Color::White(), kCentre, {}, {87, 87});
  Headline(*open.gameObject().parent(), "Label", "Skins", 40, Palette::kGreenShadow, {0.5f, 0}, {0, -60}, {220, 56});
  // The dot has to move before the old holder is hidden, otherwise it would disappear along with
  // it.
  if (menu.AchievementNotification) menu.AchievementNotification->SetParent(&open.gameObject(), false);
  if (holder) holder->SetActive(false);
  customize.OpenCustomizeMenuButton = &open;
}

// ---- templates ----

void BuildPage(GameObject& page) {
  auto& rect = page.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = kLeft;
  const auto index = static_cast<float>(page.siblingIndex());
  rect.anchoredPosition = {index * kPageSize.x, 0};
  rect.sizeDelta = kPageSize;
  if (auto* strip = page.parent() ? page.parent()->GetComponent<engine::RectTransform>() : nullptr) {
    strip->sizeDelta.x = (index + 1) * kPageSize.x;
  }
}

// Gives each dot a slot 44 wide and centres its 26 units there with a margin of 9. Dot 2 lands at
// 2 * 44 + 9 = 97 and sets the row to 132 wide. As with pages, the dots must be parented first and
// built in order.
void BuildPageDot(GameObject& dot) {
  auto& rect = dot.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = kLeft;
  const auto index = static_cast<float>(dot.siblingIndex());
  rect.anchoredPosition = {index * kDotSpacing + (kDotSpacing - 26) * 0.5f, 0};
  rect.sizeDelta = {26, 26};
  Paint(dot, MenuSprites::kCircle, Palette::kBlue).raycastTarget = false;
  if (auto* row = dot.parent() ? dot.parent()->GetComponent<engine::RectTransform>() : nullptr) {
    row->sizeDelta.x = (index + 1) * kDotSpacing;
  }
}

engine::MeshRenderer& MeshNode(GameObject& parent, const std::string& name, const char* mesh, Color color,
                               float depth) {
  GameObject& object = Node(parent, name, kCentre, {}, {90, 90});
  object.transform().localPosition.z = depth;
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  // Every call makes its own material, so recolouring one cell's lock leaves the others alone.
  auto material = std::make_shared<engine::Material>(name, color);
  material->lit = true;
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// Lays out and wires one cell. The lock starts visible, while the "IN USE" pill, the price and the
// notification start hidden.
void BuildCell(GameObject& cell) {
  auto& rect = cell.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = kTopLeft;
  const int index = static_cast<int>(cell.siblingIndex());
  const float left = (kPageSize.x - kColumns * kCellSize.x - (kColumns - 1) * kCellGap) * 0.5f;
  // Fills rows from the top left, with y going down as negative. Index 4 is column 1, row 1,
  // giving x = 40 + 280 = 320 and y = -240. A page holds indices 0 to 8; index 9 would start at
  // -720, below the page's 700.
  rect.anchoredPosition = {left + static_cast<float>(index % kColumns) * (kCellSize.x + kCellGap),
                           -static_cast<float>(index / kColumns) * (kCellSize.y + kCellGap)};
  rect.sizeDelta = kCellSize;

  auto& element = cell.AddComponent<DiceCustomizeSliderElement>();
  element.MainBackground = &Paint(cell, MenuSprites::kRoundedRect, kCellTint, true);
  element.SelectCustomizeButton = &cell.AddComponent<engine::Button>();
  GameObject& model = Node(cell, "ModelParent", kCentre, {0, 12}, {170, 170});
  model.transform().localRotation = engine::Quaternion::Euler({kModelTilt, 0, 0});
  element.ModelParent = &model;
  // Shares the bottom strip of the cell with the price pill, and the two overlap if both are
  // shown.
  auto& current = Node(cell, "SelectedImage", {0.5f, 0}, {0, 8}, {150, 44});
  Paint(current, MenuSprites::kPill, Palette::kGreen, true).raycastTarget = false;
  Headline(current, "Label", "IN USE", 30, Palette::kGreenShadow);
  current.SetActive(false);
  element.SelectedImage = &current;
  // The price that buys it, beside the lock.
  auto& price = Node(cell, "Requirement", {0, 0}, {12, 10}, {140, 48});
  Paint(price, MenuSprites::kPill, Palette::kPanel, true).raycastTarget = false;
  Picture(price, "CrystalIcon", MenuSprites::kCrystal, Color::White(), kLeft, {4, 0}, {40, 40});
  element.RequirementText = &Label(price, "RequirementText", "", 32, Palette::kInk, kLeft, {44, 0}, {92, 44});
  element.RequirementText->bold = true;
  price.SetActive(false);
  element.Requirement = &price;
  auto& lockHolder = Place(cell, "LockHolder", {1, 0}, {-14, 14}, {90, 90}).gameObject();
  element.Locked = &MeshNode(lockHolder, "Locked", kLockMesh, Color::White(), kLockDepth).gameObject();
  // The disc is a child of the lock, so hiding the lock hides it too. Its depth is therefore
  // relative: -120 - (-160) = 40 behind the lock, which is -120 from the holder.
  element.LockedMask =
      &MeshNode(*element.Locked, "LockedMask", kLockDiscMesh, {0.15f, 0.19f, 0.32f, 1}, kLockDiscDepth - kLockDepth)
           .gameObject();
  element.Notification =
      &Picture(cell, "Notification", MenuSprites::kCircle, Palette::kRed, kTopRight, {6, 6}, {44, 44}).gameObject();
  element.Notification->SetActive(false);
}

std::shared_ptr<const engine::Mesh> PadlockMesh() {
  MeshBuilder lock;
  lock.Box({0, -0.18f, 0}, {0.9f, 0.7f, 0.32f}, kGold, kGoldDark);
  // Stands the ring upright, centred near the top of the body, so its lower half sinks into the
  // box and the upper half reads as the shackle.
  lock.Place({0, 0.2f, 0}, engine::Quaternion::Euler({90, 0, 0}));
  lock.Torus({}, 0.28f, 0.08f, 16, 6, {0.80f, 0.82f, 0.86f, 1});
  // Without this the keyhole would be turned and lifted along with the ring.
  lock.ResetPlacement();
  // Set just proud of the body's front, which faces negative z toward the viewer, so the two
  // surfaces do not coincide and flicker.
  lock.Box({0, -0.16f, -0.17f}, {0.14f, 0.3f, 0.04f}, {0.35f, 0.24f, 0.05f, 1});
  return lock.Build(kLockMesh);
}

std::shared_ptr<const engine::Mesh> PadlockDiscMesh() {
  MeshBuilder disc;
  // Turns the prism's axis along z, so its round face looks at the viewer. The mesh is left white;
  // its dark tint comes from the material BuildCell gives it.
  disc.Place({}, engine::Quaternion::Euler({-90, 0, 0}));
  disc.Prism({0, 0, 0}, 0.62f, 0.62f, 0.06f, 24, Color::White());
  return disc.Build(kLockDiscMesh);
}

}  // namespace

// Safe to repeat: each name is checked first, so whatever is already registered under it is kept.
void AddCustomizeTemplates(engine::Resources& resources) {
  if (!resources.FindMesh(kLockMesh)) resources.AddMesh(kLockMesh, PadlockMesh());
  if (!resources.FindMesh(kLockDiscMesh)) resources.AddMesh(kLockDiscMesh, PadlockDiscMesh());
  if (!resources.FindTemplate(CustomizeMenu::kPageResource)) {
    resources.AddTemplate(CustomizeMenu::kPageResource, {CustomizeMenu::kPageResource, &BuildPage});
  }
  if (!resources.FindTemplate(CustomizeMenu::kPageDotResource)) {
    resources.AddTemplate(CustomizeMenu::kPageDotResource, {CustomizeMenu::kPageDotResource, &BuildPageDot});
  }
  if (!resources.FindTemplate(kCellResource)) resources.AddTemplate(kCellResource, {kCellResource, &BuildCell});
}

CustomizeMenu& BuildCustomizeMenu(GameObject& canvasRoot) {
  engine::Resources& resources = canvasRoot.scene().resources();
  MenuSprites::Register(resources);
  // Has to run before the view looks up the cell template below, or the lookup could find nothing.
  AddCustomizeTemplates(resources);
  // The menu component goes on the canvas rather than on the panel, so hiding the panel does not
  // deactivate it.
  auto& customize = canvasRoot.AddComponent<CustomizeMenu>();

  auto& root = Fill(canvasRoot, "CustomizeMenu").gameObject();
  root.SetActive(false);
  // The shop covers the lake; a tap on its backdrop closes it.
  auto& close = Fill(root, "BackgroundCloseCustomizeMenu").gameObject();
  Paint(close, "", kBackdrop);
  customize.BackgroundCloseCustomizeMenu = &close.AddComponent<engine::Button>();
  auto& view = root.AddComponent<CustomizeMenuFullScreenView>();
  view.SliderCustomizeElementPrefab = resources.FindTemplate(kCellResource);
  BuildTopBar(root, view);
  BuildStage(root, view);
  BuildNameAndPrice(root, view);
  BuildGrid(root, view);
  BuildMainButtons(root, view);
  customize.CustomizeMenuFullScreenView = &view;

  // The manager's MainMenuView must be set before this call. Without it the shop is still built
  // and returned, but no open button is made and OpenCustomizeMenuButton is not assigned here.
  if (auto* ui = canvasRoot.GetComponent<UserInterfaceManager>(); ui && ui->Global.MainMenuView) {
    BuildOpenButton(*ui->Global.MainMenuView, customize);
  }
  return customize;
}
