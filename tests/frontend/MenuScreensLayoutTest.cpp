/*
 * Lays out the real main canvas at several phone sizes and checks what the player would see:
 * covered edges, texts that don't collide, captions beside numbers, readable contrast and whole
 * grid cells. The fixture builds the interface past the tutorial and brings up the main menu;
 * tests then click buttons or emit game events, run frames until the animations get there, and
 * collect what the canvas draws. Checks use either those drawn rectangles, found by object name,
 * or the layout rectangle of an object. The collected list is a snapshot, so it has to be taken
 * again after more frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DrawnInterface.h"
#include "assets/DiceTemplates.h"
#include "assets/InterfaceLayout.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "game/progression/ProgressionFixture.h"
#include "progression/AchievementManager.h"
#include "services/ADManager.h"
#include "services/LocalAdvertisingProvider.h"
#include "tutorial/TutorialManager.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuFullScreenView.h"
#include "ui/DiceCustomizeSliderElement.h"
#include "ui/MainMenuBottomTab.h"
#include "ui/MainMenuView.h"
#include "ui/PagedScrollRect.h"
#include "ui/SwipeElement.h"
#include "ui/UserInterfaceManager.h"

namespace {

// Time advances in steps of a thirtieth of a second, so animations play as they would in a running
// game.
constexpr float kFrame = 1.0f / 30;

using drawn::Drawn;
using drawn::Overlap;

// Half a pixel of slack on each side absorbs rounding in the layout: against an outer right edge
// of 540, an inner edge at 540.4 passes and one at 540.6 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
         inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// An object counts as its own ancestor, so a text sitting directly on the screen object is
// included too. The walk ends at the root, whose parent is null.
bool HasAncestor(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool InButton(const engine::GameObject& object) { return drawn::OwningButton(object) != nullptr; }

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
float Luminance(const engine::Color& c) {
  // Channels are expected in the range 0 to 1. Dark values take the straight branch and the rest
  // the power curve: 0.5 comes out at about 0.21, not at half the light.
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of the two colours doesn't matter, as the lighter one always goes on top. Equal
// colours give 1, and white on black gives 1.05 / 0.05 = 21. The added 0.05 also keeps black from
// dividing by zero.
float Contrast(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a);
  const float lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The size of one test case in pixels. GoogleTest finds PrintTo by argument lookup and shows a
// failing case as "540x960" instead of raw bytes.
struct Screen {
  int width;
  int height;
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

}  // namespace

// The real main canvas past the tutorial on a phone screen of the case's size, in the main
// menu, with the achievement manager that sorts skins and locations and the dice the skin grid
// shows; no video ever loads.
class MenuScreensLayoutTest : public ProgressionTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // A stage equal to the number of stages is one past the last index, which marks the tutorial
    // as finished.
    player().TutorialStage = static_cast<int>(DataManager::BaseData().TutorialStageData.size());
    scene.input().SetScreenSize(GetParam().width, GetParam().height);
    AddDiceTemplates(scene.resources(), DataManager::BaseData());
    Create<ADManager>().SetProvider(LocalAdvertisingProvider::Create("none"));
    ui = &AddInterface(scene);
    Create<AchievementManager>();
    // A step of zero time gives the new objects a pass through the scene before the events below
    // are emitted, without moving any animation on.
    scene.Step(0);
    GEMP::Emit(EventType::Game::Load);
    GEMP::Emit(EventType::Game::LoadingFinish);
  }

  void TearDown() override {
    // The canvas goes while the base fixture's state still stands; `ui` must not be used after
    // this.
    scene.Destroy(&ui->gameObject());
    ProgressionTest::TearDown();
  }

  // Rounds up to whole frames: 0.05 s runs two steps, at 0 and 0.033. Zero seconds runs none.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  // What the canvas draws this frame, back to front; texts by their glyphs.
  std::vector<Drawn> DrawnNow() { return canvas.Collect(scene); }

  // The result points into `drawn`, so the caller must keep the list in a named variable; a
  // pointer into a temporary list would dangle. If several entries share a name, the first wins,
  // which is the one furthest back. Null means nothing of that name was drawn.
  static const Drawn* Find(const std::vector<Drawn>& drawn, std::string_view name) {
    const auto found = std::ranges::find_if(drawn, [&](const Drawn& d) { return d.name == name; });
    return found == drawn.end() ? nullptr : &*found;
  }

  // The layout rectangle, whether or not the object draws anything, so it also serves for parents
  // and masks. The object must have a RectTransform.
  static engine::Rect ScreenRectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect().Normalized();
  }

  // Every point of the strips along both side edges, from the bottom up to `top`, lies under an
  // opaque picture: nothing of the field shows there.
  void ExpectSidesCoveredUpTo(float top) {
    const std::vector<Drawn> drawn = DrawnNow();
    const float width = static_cast<float>(GetParam().width);
    // Two sample columns per side: on a 540 wide screen they are 0.5, 10.8, 529.2 and 539.5. Rows
    // are sampled every 8 pixels, so a gap thinner than that can slip between them.
    for (const float x : {0.5f, width * 0.02f, width - width * 0.02f, width - 0.5f}) {
      for (float y = 0.5f; y < top; y += 8) {
        const bool covered = std::ranges::any_of(drawn, [&](const Drawn& d) {
          // One picture has to cover the point on its own; several half-transparent ones stacked
          // up don't count, and neither do texts.
          return d.text.empty() && d.color.a >= 0.999f && d.rect.Contains({x, y});
        });
        EXPECT_TRUE(covered) << "the field shows at " << x << ", " << y;
        // Stops at the first gap, or one open strip would report a failure for every sample up its
        // height.
        if (!covered) return;
      }
    }
  }

  // The texts drawn under `screen` that show a number (button labels aside) are exactly those of
  // the table, and each has its caption drawn near it and apart from it.
  void ExpectCaptionedNumbers(const engine::GameObject& screen,
                              const std::vector<std::pair<std::string, std::string>>& numberAndCaption) {
    const std::vector<Drawn> drawn = DrawnNow();
    // Canvas units times the scale factor give screen pixels, so the allowed distance grows with
    // the phone: at a factor of 0.5 the reach is 130 pixels.
    const float reach = 260 * ui->Global.MainCanvas->scaleFactor();  // canvas units
    for (const Drawn& d : drawn) {
      if (d.text.empty() || !HasAncestor(*d.object, screen) || InButton(*d.object)) continue;
      if (std::ranges::none_of(d.text, [](char c) { return c >= '0' && c <= '9'; })) continue;
      const auto row = std::ranges::find_if(numberAndCaption, [&](const auto& r) { return r.first == d.name; });
      // A fatal check in a helper leaves just the helper, and the calling test goes on.
      ASSERT_NE(row, numberAndCaption.end()) << d.name << " (\"" << d.text << "\") has no caption";
      const Drawn* caption = Find(drawn, row->second);
      ASSERT_NE(caption, nullptr) << "no caption drawn for " << d.name;
      EXPECT_FALSE(Overlap(caption->rect, d.rect)) << row->second << " overlaps " << d.name;
      // The gap on an axis is zero where the two spans meet or overlap. A number spanning 100 to
      // 200 and a caption spanning 230 to 300 are 30 apart in x; with 40 in y the distance is 50.
      const engine::Vector2 gap{std::max({0.0f, caption->rect.xMin() - d.rect.xMax(), d.rect.xMin() - caption->rect.xMax()}),
                                std::max({0.0f, caption->rect.yMin() - d.rect.yMax(), d.rect.yMin() - caption->rect.yMax()})};
      EXPECT_LT(std::hypot(gap.x, gap.y), reach) << row->second << " stands far from " << d.name;
    }
    // Compares each pair of texts on the screen once. Unlike the loop above, this takes in button
    // labels and texts without digits.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].text.empty() || !HasAncestor(*drawn[i].object, screen)) continue;
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (drawn[j].text.empty() || !HasAncestor(*drawn[j].object, screen)) continue;
        EXPECT_FALSE(Overlap(drawn[i].rect, drawn[j].rect)) << drawn[i].name << " overlaps " << drawn[j].name;
      }
    }
  }

  // Points at a component of the scene's canvas, set in SetUp and not owned here.
  UserInterfaceManager* ui = nullptr;
  drawn::DrawnInterface canvas;
};

// A preview die hopping on the near tables must not peep out beside the card.
TEST_P(MenuScreensLayoutTest, TheLocationMenuAndTheNewLocationPopupCoverTheScreenEdgeToEdgeBelowTheirCards) {
  ui->Locations.OpenLocationMenuButton->Click();
  Frames(0.3f);
  ExpectSidesCoveredUpTo(ScreenRectOf(*scene.FindObject("LocationCard")).yMax());
  EXPECT_TRUE(Inside(ScreenRectOf(ui->Locations.OKLocationButton->gameObject()),
                     {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}));
  // Closes the location menu, so that the cover measured next is the popup's own.
  ui->Locations.OKLocationButton->Click();

  player().LocationProgress[0].Progress = 8;  // this win reaches Neon's level 10
  GEMP::Emit(EventType::Game::PlayerWin);
  Frames(UserInterfaceManager::kEndOfLevelDelay + 4);
  ASSERT_TRUE(ui->NewLocation.NewAchievementParent->activeInHierarchy());
  ExpectSidesCoveredUpTo(ScreenRectOf(*scene.FindObject("NewLocationCard")).yMax());
}

TEST_P(MenuScreensLayoutTest, PlayShowsTheProgressCirclesClearOfTheCrystalCounterAndTheScore) {
  ui->Global.MainMenuView->StartGameButton->Click();
  Frames(0.2f);
  const std::vector<Drawn> drawn = DrawnNow();
  for (const char* circle : {"CurrentLocationLevelBadge", "NextLocationLevelBadge", "LevelProgress"}) {
    const Drawn* shown = Find(drawn, circle);
    // An element that isn't drawn must fail here; otherwise the overlap check would have nothing
    // to compare.
    ASSERT_NE(shown, nullptr) << circle;
    for (const char* other : {"CrystalCounter", "CurrentCrystallText", "CurrentScoreText"}) {
      const Drawn* beside = Find(drawn, other);
      ASSERT_NE(beside, nullptr) << other;
      EXPECT_FALSE(Overlap(shown->rect, beside->rect)) << circle << " overlaps " << other;
    }
  }
}

TEST_P(MenuScreensLayoutTest, AnOpenUpgradeTabLeavesThePlayButtonInSightAndClosingPutsItBack) {
  // Taken before any tab opens, as the place the button's parent must return to exactly.
  const engine::Rect resting = ScreenRectOf(*ui->Global.MainMenuView->StartGameButton->gameObject().parent());
  const engine::Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  for (MainMenuBottomTab* tab : ui->Global.MainMenuView->TabsList) {
    SCOPED_TRACE(tab->UpgradeName->text);
    ASSERT_TRUE(tab->TabTopButton->Click());
    // Looks every tenth of a second while the panel slides, so a collision halfway through fails
    // as well as one at rest.
    for (float t = 0; t < 0.6f; t += 0.1f) {
      Frames(0.1f);
      const std::vector<Drawn> drawn = DrawnNow();
      const Drawn* play = Find(drawn, "StartGameButton");
      const Drawn* panel = Find(drawn, "Content");
      ASSERT_NE(play, nullptr);
      ASSERT_NE(panel, nullptr);
      EXPECT_FALSE(Overlap(play->rect, panel->rect)) << "at " << t << " s";
      EXPECT_TRUE(Inside(play->rect, screen));
      for (const Drawn& d : drawn) {
        if (d.text.empty() || HasAncestor(*d.object, ui->Global.MainMenuView->StartGameButton->gameObject())) continue;
        EXPECT_FALSE(Overlap(play->rect, d.rect)) << "the play button covers " << d.name;
      }
    }
    // Closing before the next round makes each tab start from the same resting layout.
    ui->Global.MainMenuView->CloseBottomPanel->Click();
    Frames(0.5f);
    EXPECT_EQ(ScreenRectOf(*ui->Global.MainMenuView->StartGameButton->gameObject().parent()), resting);
  }
}

TEST_P(MenuScreensLayoutTest, NoAdsReadsWellOnItsButton) {
  ui->Global.MainMenuView->SettingsButton->Click();
  const engine::GameObject* button = scene.FindObject("DisableAdvButton");
  ASSERT_NE(button, nullptr);
  const engine::Text* label = button->Find("DisableAdvButtonLabel")->GetComponent<engine::Text>();
  // 4.5 to 1 is the usual accessibility minimum for normal-sized text.
  EXPECT_GE(Contrast(label->color, button->GetComponent<engine::Image>()->color), 4.5f);
  const std::vector<Drawn> shown = DrawnNow();
  const Drawn* drawn = Find(shown, "DisableAdvButtonLabel");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->text, "No ads");
}

TEST_P(MenuScreensLayoutTest, EveryNumberOfTheWinAndLoseScreensHasACaption) {
  player().LocationProgress[0].Progress = 3;  // no location unlocks: the win ends on its buttons
  GEMP::Emit(EventType::Game::PlayerWin);
  Frames(UserInterfaceManager::kEndOfLevelDelay + 4);
  // Makes sure the win sequence has run to its end, so the numbers are judged on the finished
  // screen.
  ASSERT_EQ(ui->Global.EndLevelAnimator->GetInteger(UserInterfaceManager::kState), UserInterfaceManager::kStateWinFinished);
  ExpectCaptionedNumbers(*ui->Win.WinParent, {{"WinCurrentScore", "WinCurrentScoreCaption"},
                                          {"WinTotalScore", "WinTotalScoreCaption"},
                                          {"KillPoint", "KillPointCaption"},
                                          {"WinCrystallsCollected", "WinCrystallsCaption"},
                                          {"WinCrystallsCount", "WinCrystallsCountCaption"},
                                          {"NaveCount", "LevelsCaption"},
                                          {"NeedCount", "LevelsCaption"}});

  // Leaves the win screen, reloads by the same two events as SetUp, and starts another level, so
  // the loss comes from a level in play.
  ui->Win.TapToPlayButton->Click();
  Frames(0.5f);
  GEMP::Emit(EventType::Game::Load);
  GEMP::Emit(EventType::Game::LoadingFinish);
  ui->Global.MainMenuView->StartGameButton->Click();
  GEMP::Emit(EventType::Game::PlayerLose);
  Frames(UserInterfaceManager::kEndOfLevelDelay + 1.5f);
  ASSERT_TRUE(ui->Lose.LoseParent->activeInHierarchy());
  ExpectCaptionedNumbers(*ui->Lose.LoseParent, {{"LoseDescription", "LoseDescriptionCaption"},
                                           {"LoseCurrentScore", "LoseCurrentScoreCaption"}});
}

// Two swipes over the big die and two drags over the grid: every cell in view stays whole.
TEST_P(MenuScreensLayoutTest, BrowsingTheSkinsKeepsTheGridOnWholePages) {
  auto* menu = ui->gameObject().GetComponent<CustomizeMenu>();
  ASSERT_NE(menu, nullptr);
  CustomizeMenuFullScreenView& view = *menu->CustomizeMenuFullScreenView;
  menu->OpenCustomizeMenuButton->Click();
  // Cells wholly outside the mask are skipped, and one that touches it must lie inside entirely.
  // The count guards against passing with no cell in view at all.
  const auto expectWholeCells = [&](const char* after) {
    const engine::Rect mask = ScreenRectOf(view.SliderCustomizeMask->gameObject());
    int inView = 0;
    for (const DiceCustomizeSliderElement* cell : menu->customizeSliderElements()) {
      const engine::Rect rect = ScreenRectOf(cell->gameObject());
      if (!Overlap(rect, mask)) continue;
      ++inView;
      EXPECT_TRUE(Inside(rect, mask)) << cell->gameObject().siblingIndex() << " is cut " << after;
    }
    EXPECT_GT(inView, 0) << after;
  };
  const float width = static_cast<float>(GetParam().width);
  const engine::Vector2 middle{width / 2, static_cast<float>(GetParam().height) / 2};
  // Each swipe runs a third of the width to the left, from 270 to 90 on a 540 wide screen, and
  // then gets 0.6 s to settle.
  for (int swipe = 1; swipe <= 2; ++swipe) {
    view.SwipeCustomizeElement->OnBeginDrag({middle, middle, {}});
    view.SwipeCustomizeElement->OnEndDrag({middle, middle - engine::Vector2{width / 3, 0}, {}});
    Frames(0.6f);
    expectWholeCells(("after swipe " + std::to_string(swipe)).c_str());
  }
  // No frames run between the end of a drag and the check, so the grid must stand on a whole page
  // at once.
  for (int drag = 1; drag <= 2; ++drag) {
    const engine::Vector2 end = middle - engine::Vector2{width / 3, 0};
    view.SliderCustomize->OnBeginDrag({middle, middle, {}});
    view.SliderCustomize->OnDrag({middle, end, end - middle});
    view.SliderCustomize->OnEndDrag({middle, end, end - middle});
    expectWholeCells(("after drag " + std::to_string(drag)).c_str());
  }
}

TEST_P(MenuScreensLayoutTest, TheSliderCheckPointShowsItsPictureOnTheCardClearOfTheTexts) {
  // SetUp put the player past the tutorial, so the stage and checkpoint are set back to the first
  // by hand. The assertion below guards the premise that this checkpoint is about a slider table.
  TutorialManager::CurrentStage() = 0;
  TutorialManager::CurrentCheckPoint() = 0;
  ASSERT_EQ(DataManager::BaseData().TutorialStageData[0].CheckPoint[0].TableType, TableType::Slider);
  GEMP::Emit(EventType::Tutorial::NewCheckPointReached);
  Frames(0.2f);
  const std::vector<Drawn> drawn = DrawnNow();
  const Drawn* picture = Find(drawn, "TableTutorialImage");
  ASSERT_NE(picture, nullptr) << "the picture area is empty";
  // Being drawn isn't enough, as an image without a sprite could still take up the area.
  ASSERT_NE(ui->Tutorial.TableTutorialImage->sprite(), nullptr);
  EXPECT_TRUE(Inside(picture->rect, ScreenRectOf(*scene.FindObject("TutorialCard"))));
  for (const char* text : {"TutorialName", "TutoralDesc"}) {
    const Drawn* shown = Find(drawn, text);
    ASSERT_NE(shown, nullptr) << text;
    EXPECT_FALSE(Overlap(picture->rect, shown->rect)) << text;
  }
}

// Each test runs at all three sizes, whose shapes go from a squat 3:4 through 9:16 to a tall
// 9:19.5.
INSTANTIATE_TEST_SUITE_P(Phones, MenuScreensLayoutTest,
                         ::testing::Values(Screen{540, 960}, Screen{1080, 1440}, Screen{1080, 2340}));
