/*
 * Builds the main menu by code: a hidden root with a MainMenuView on it, then the top bar, side
 * buttons, play button and a sliding bottom panel with one tab per configured upgrade. The helpers
 * create objects and store pointers to them in the view, which has to be filled before it is first
 * switched on. The play button comes before the bottom panel, because the panel's slide clips keep
 * a pointer to its rectangle and move it with the content. Upgrades are read once from
 * DataManager, so the configuration has to be loaded by then.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "assets/MenuLayouts.h"
#include "assets/MenuSprites.h"
#include "assets/MenuWidgets.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ButtonValue.h"
#include "ui/MainMenuBottomTab.h"
#include "ui/MainMenuView.h"

using namespace MenuWidgets;
using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kLeft{0, 0.5f};

constexpr float kBannerHeight = 150;
constexpr float kTabBarHeight = 210;
// Counted from the bottom of BottomPanel, which itself stands kBannerHeight up: 210 + 10 = 220
// leaves a gap of 10 over the tab bar.
constexpr float kContentOpenY = kTabBarHeight + 10;
// The content's top edge then lies at 150 - 900 + 520 = -230. With a kContentHeight above 750 it
// would show, and this value would have to go lower.
constexpr float kContentClosedY = -900;  // below the screen's edge
constexpr float kContentHeight = 520;
constexpr float kPanelSlideSeconds = 0.3f;
constexpr float kPlayY = kBannerHeight + kTabBarHeight + 140;
constexpr float kPlayAboveContent = 40;

// Colours and icon shared by a tab's top button and its panel. The icon is a view, not a copy, so
// it has to name text that outlives the table, as the MenuSprites constants do.
struct TabLook {
  Color face;
  Color shadow;
  std::string_view icon;
};

// One look per upgrade position; later upgrades reuse them in turn.
constexpr std::array<TabLook, 3> kTabLooks{{
    {Palette::kOrange, Palette::kOrangeShadow, MenuSprites::kCrystal},
    {Palette::kBlue, Palette::kBlueShadow, MenuSprites::kGear},
    {Palette::kPurple, Palette::kPurpleShadow, MenuSprites::kDiceIcon},
}};

// Hangs the mark on the parent's top right corner; a positive position moves it outwards, past the
// edge. The object is returned so that the view can switch circle and mark together.
engine::GameObject& Dot(engine::GameObject& parent, const std::string& name, Vector2 position) {
  auto& dot = Picture(parent, name, MenuSprites::kCircle, Palette::kRed, kTopRight, position, {56, 56});
  Headline(dot.gameObject(), "Mark", "!", 40, {0.7f, 0.1f, 0.12f, 1});
  return dot.gameObject();
}

// The rising content pushes the play button up ahead of it, so an open tab never hides it.
engine::AnimationClip Slide(const std::string& name, float fromY, float toY, engine::RectTransform* play) {
  // The ends are fixed, not read from where the content stands. The play pointer is kept in the
  // clip, so that rectangle has to live as long as the controller does.
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = kPanelSlideSeconds;
  clip.sample = [fromY, toY, play](engine::GameObject& root, float t) {
    // Looked up at each sample, since the controller is made before Content exists. Under another
    // name the content would stay still without any error.
    engine::GameObject* content = root.Find("Content");
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Opening at t = 0.15 gives 1 - 0.5^3 = 0.875, so the content already stands at -900 + 1120 *
    // 0.875 = 80.
    const float eased = engine::Evaluate(engine::Ease::OutCubic, t / kPanelSlideSeconds);
    rect->anchoredPosition.y = fromY + (toY - fromY) * eased;
    if (play) {
      // The second value is the content's top edge on the canvas plus the gap. Fully open it is
      // 150 + 220 + 520 + 40 = 930; closed it is -190, so the resting 500 wins. The button stays
      // put while the content is below -210 and rides on it above that, in both directions.
      play->anchoredPosition.y =
          std::max(kPlayY, kBannerHeight + rect->anchoredPosition.y + kContentHeight + kPlayAboveContent);
    }
  };
  return clip;
}

// One animator parameter picks the slide, 1 for opened and 0 for closed. A null play is allowed
// and leaves just the content moving.
std::shared_ptr<engine::AnimatorController> BottomPanelController(engine::RectTransform* play) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "PanelClosed";
  controller->states["PanelClosed"] = Slide("PanelClosed", kContentOpenY, kContentClosedY, play);
  controller->states["PanelOpened"] = Slide("PanelOpened", kContentClosedY, kContentOpenY, play);
  controller->transitions = {{MainMenuView::kIsPanelOpened, 1, "PanelOpened"},
                             {MainMenuView::kIsPanelOpened, 0, "PanelClosed"}};
  return controller;
}

// The icon scales with the button: at size 150 it is 150 * 0.58 = 87 wide. The result is the
// button itself; its parent is the holder that carries the shadow too, so callers go to the parent
// to label or hide the whole.
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, std::string_view icon, Color face,
                           Color shadow, Vector2 anchor, Vector2 position, float size) {
  engine::Button& button =
      ShadowButton(parent, name, MenuSprites::kCircle, face, shadow, anchor, position, {size, size});
  Picture(button.gameObject(), "Icon", icon, Color::White(), kCentre, {}, {size * 0.58f, size * 0.58f});
  return button;
}

void BuildTopBar(engine::GameObject& root, MainMenuView& view) {
  view.SettingsButton = &IconButton(root, "SettingsButton", MenuSprites::kGear, Palette::kBlue, Palette::kBlueShadow,
                                    kTopLeft, {40, -60}, 130);
  view.DisableAdvButton = &ShadowButton(root, "DisableAdvButton", MenuSprites::kPill, Palette::kGrey,
                                        Palette::kGreyShadow, kTopLeft, {40, -220}, {220, 90});
  Headline(view.DisableAdvButton->gameObject(), "Label", "No ads", 40, Palette::kGreyShadow);
  view.DisableAdvButton->gameObject().parent()->SetActive(false);  // no store to sell it in

  auto& counter = Place(root, "CrystalCounter", kTopRight, {-40, -70}, {360, 110}).gameObject();
  Paint(counter, MenuSprites::kPill, Palette::kPanel, true).raycastTarget = false;
  Picture(counter, "CrystalIcon", MenuSprites::kCrystal, Color::White(), kLeft, {10, 0}, {100, 100});
  view.CrystallsCountText = &Label(counter, "CrystallsCountText", "0", 60, Palette::kInk, kLeft, {115, 0}, {225, 100},
                                   engine::TextAnchor::MiddleCenter);
  view.CrystallsCountText->bold = true;

  view.ADButton = &BuildButtonValue(root, "ADButton", "+50", 300, 110, Palette::kPurple, Palette::kPurpleShadow);
  // Hidden while no video is ready, shadow and all.
  auto* rect = view.ADButton->gameObject().GetComponent<engine::RectTransform>();
  // BuildButtonValue puts the button at its parent's centre, so anchors and pivot move to the top
  // right corner, from which the position then counts. This button's own rectangle holds the
  // shadow, unlike a ShadowButton, where the parent does.
  rect->anchorMin = rect->anchorMax = rect->pivot = kTopRight;
  rect->anchoredPosition = {-70, -205};
  engine::GameObject& face = RaisedButtonFace(*view.ADButton->gameObject().GetComponent<engine::Button>());
  Picture(face, "AdIcon", MenuSprites::kPlay, Color::White(), kLeft, {24, 0}, {64, 64});
  Picture(face, "CrystalIcon", MenuSprites::kCrystal, Color::White(), {1, 0.5f}, {-20, 0}, {70, 70});

  Headline(root, "MenuTotalJumpScoreCaption", "Total jumps", 38, Palette::kBlueShadow, kTop, {0, -290}, {600, 50});
  view.MenuTotalJumpScoreText = &Headline(root, "MenuTotalJumpScoreText", "", 64, Palette::kBlueShadow, kTop,
                                          {0, -340}, {900, 90});
}

void BuildSideButtons(engine::GameObject& root, MainMenuView& view) {
  view.LocationButton = &IconButton(root, "LocationButton", MenuSprites::kPin, Palette::kOrange,
                                    Palette::kOrangeShadow, kLeft, {40, 330}, 150);
  // Hung from the holder, 60 below its bottom edge, so the caption stands under the circle.
  Headline(*view.LocationButton->gameObject().parent(), "Label", "Worlds", 40, Palette::kOrangeShadow, kBottom,
           {0, -60}, {220, 56});
  view.LocationNotification = &Dot(view.LocationButton->gameObject(), "LocationNotification", {6, 6});

  view.AchievementButton = &IconButton(root, "AchievementButton", MenuSprites::kDiceIcon, Palette::kGreen,
                                       Palette::kGreenShadow, kLeft, {40, 110}, 150);
  Headline(*view.AchievementButton->gameObject().parent(), "Label", "Skins", 40, Palette::kGreenShadow, kBottom,
           {0, -60}, {220, 56});
  view.AchievementNotification = &Dot(view.AchievementButton->gameObject(), "AchievementNotification", {6, 6});
}

void BuildPlayButton(engine::GameObject& root, MainMenuView& view) {
  view.StartGameButton = &ShadowButton(root, "StartGameButton", MenuSprites::kPill, Palette::kGreen,
                                       Palette::kGreenShadow, kBottom, {0, kPlayY}, {620, 190});
  Picture(view.StartGameButton->gameObject(), "PlayIcon", MenuSprites::kPlay, Color::White(), kLeft, {70, 0},
          {100, 100});
  Headline(view.StartGameButton->gameObject(), "Label", "PLAY", 100, Palette::kGreenShadow, kCentre, {40, 0},
           {400, 150});
}

// Both buy buttons of a tab get the same size and spot, so they are to be shown one at a time. The
// tag goes on the holder, which carries face and shadow together.
engine::Button& BuyButton(engine::GameObject& tab, const std::string& name, std::string_view icon) {
  engine::Button& button = ShadowButton(tab, name, MenuSprites::kPill, Palette::kGreen, Palette::kGreenShadow,
                                        kBottom, {0, 40}, {520, 160});
  engine::GameObject& holder = *button.gameObject().parent();
  holder.SetTag(MainMenuBottomTab::kTweenElementTag);
  Picture(button.gameObject(), "Icon", icon, Color::White(), kLeft, {30, 0}, {110, 110});
  return button;
}

// Makes two separate parts for an upgrade, a panel inside the sliding content and a top button in
// the fixed tab bar, and joins them through the component on the panel. Names come from
// upgrade.Id, which therefore has to be unique, while position decides look and place. count must
// not be zero, as the bar's width is divided by it.
MainMenuBottomTab& BuildTab(engine::GameObject& content, engine::GameObject& tabBar, const UpgradeData& upgrade,
                            std::size_t position, std::size_t count) {
  // The fourth upgrade, position 3, gives 3 % 3 = 0 and is orange again.
  const TabLook& look = kTabLooks[position % kTabLooks.size()];
  auto& panel = Fill(content, fmt::format("UpgradeTab{}", upgrade.Id)).gameObject();
  auto& tab = panel.AddComponent<MainMenuBottomTab>();

  const float width = 1040.0f / static_cast<float>(count);
  // Centre of the tab's slot, counted from the middle of the 1080 wide bar with 20 left free at
  // each side. Three upgrades give a width of about 346.7 and centres at -346.7, 0 and 346.7; the
  // 24 taken off each button is the gap between neighbours.
  const float x = 20 + width * (static_cast<float>(position) + 0.5f) - 540;
  tab.TabTopButton = &ShadowButton(tabBar, fmt::format("UpgradeTabButton{}", upgrade.Id), MenuSprites::kRoundedRect,
                                   look.face, look.shadow, kBottom, {x, 20}, {width - 24, kTabBarHeight - 40});
  engine::GameObject& top = tab.TabTopButton->gameObject();
  Picture(top, "Icon", look.icon, Color::White(), kTop, {0, -12}, {80, 80});
  Headline(top, "Label", upgrade.Name, 36, look.shadow, kBottom, {0, 14}, {width - 40, 60});
  tab.Notification = &Dot(*top.parent(), "Notification", {8, 8});

  // White icons need their tab's colour under them on the white panel.
  auto& iconBack = Picture(panel, "UpgradeIconBack", MenuSprites::kCircle, look.face, {0, 1}, {40, -40}, {150, 150});
  Picture(iconBack.gameObject(), "UpgradeIcon", look.icon, Color::White(), kCentre, {}, {96, 96});
  tab.UpgradeName = &Label(panel, "UpgradeName", upgrade.Name, 64, Palette::kInk, kTop, {40, -50}, {560, 80});
  tab.UpgradeName->bold = true;
  auto& badge = Place(panel, "LevelBadge", kTop, {40, -140}, {240, 76}).gameObject();
  Paint(badge, MenuSprites::kPill, look.face, true).raycastTarget = false;
  tab.CurrentUpgradeLevel = &Headline(badge, "CurrentUpgradeLevel", "Lvl. 1", 46, look.shadow);

  tab.CoinsUpdateButton = &BuyButton(panel, "CoinsUpdateButton", MenuSprites::kCrystal);
  tab.CoinsUpdatePrice = &Headline(tab.CoinsUpdateButton->gameObject(), "CoinsUpdatePrice", "0", 70,
                                   Palette::kGreenShadow, kCentre, {50, 0}, {340, 120});
  tab.AdUpdateButton = &BuyButton(panel, "AdUpdateButton", MenuSprites::kPlay);
  Headline(tab.AdUpdateButton->gameObject(), "Label", "Free upgrade", 50, Palette::kGreenShadow, kCentre, {50, 0},
           {360, 120});
  // The shakes act on the holders, so the shadow moves with the button.
  tab.NoEnoughCoinsAnimation = &AddShake(*tab.CoinsUpdateButton->gameObject().parent(), "NoEnoughCoins");
  tab.NoAdAnimation = &AddShake(*tab.AdUpdateButton->gameObject().parent(), "NoAd");

  tab.ActiveColorButton = Palette::kGreen;
  tab.ActiveColorButtonShadow = Palette::kGreenShadow;
  tab.InactiveColorButton = Palette::kGrey;
  tab.InactiveColorButtonShadow = Palette::kGreyShadow;
  // All panels fill the same content area and would lie over one another if left active.
  panel.SetActive(false);
  return tab;
}

void BuildBottomPanel(engine::GameObject& root, MainMenuView& view) {
  auto& panel = Place(root, "BottomPanel", kBottom, {0, kBannerHeight}, {1080, 760}).gameObject();
  auto& animator = panel.AddComponent<engine::Animator>();
  // The holder's rectangle is the one to move, since moving the button alone would leave its
  // shadow behind.
  engine::GameObject* play = view.StartGameButton ? view.StartGameButton->gameObject().parent() : nullptr;
  animator.controller = BottomPanelController(play ? play->GetComponent<engine::RectTransform>() : nullptr);
  view.BottomPanelAnimator = &animator;

  auto& content = Place(panel, "Content", kBottom, {0, kContentClosedY}, {1000, kContentHeight}).gameObject();
  Paint(content, MenuSprites::kRoundedRect, Color::White(), true);  // opaque over the field behind it
  view.CloseBottomPanel = &IconButton(content, "CloseBottomPanel", MenuSprites::kCross, Palette::kRed,
                                      {0.75f, 0.15f, 0.18f, 1}, kTopRight, {-20, -20}, 90);

  // Placed beside the content, not in it, so the top buttons stay still while the content slides.
  auto& tabBar = Place(panel, "TabBar", kBottom, {}, {1080, kTabBarHeight}).gameObject();
  const auto& upgrades = DataManager::BaseData().UpgradeDataList;
  // TabsList keeps the order of the configuration. With no upgrades BuildTab is not called, so
  // nothing divides by zero.
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    view.TabsList.push_back(&BuildTab(content, tabBar, upgrades[i], i, upgrades.size()));
  }
}

}  // namespace

MainMenuView& BuildMainMenu(engine::GameObject& canvasRoot) {
  MenuSprites::Register(canvasRoot.scene().resources());
  auto& root = Fill(canvasRoot, "MainMenu").gameObject();
  // Switched off before the view is added, so that its setup waits until the pointers are stored.
  root.SetActive(false);
  auto& view = root.AddComponent<MainMenuView>();

  view.BottomBannerParent = &Place(root, "BottomBannerParent", kBottom, {}, {1080, kBannerHeight}).gameObject();
  view.UpgradeParticle = &Place(root, "UpgradeParticle", kCentre, {}, {10, 10}).gameObject();
  BuildTopBar(root, view);
  BuildSideButtons(root, view);
  BuildPlayButton(root, view);
  BuildBottomPanel(root, view);

  // Set up now, as the scene would at creation, and wait hidden until the menu opens.
  root.SetActive(true);
  root.SetActive(false);
  return view;
}
