#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DrawnInterface.h"
#include "assets/InterfaceLayout.h"
#include "engine/scene/GameObject.h"
#include "game/progression/ProgressionFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/UserInterfaceManager.h"

namespace {

using drawn::Drawn;
using drawn::Overlap;

constexpr float kFrame = 1.0f / 30;

}  // namespace

// The real main canvas on a first launch: the tutorial's first stage starts under the title, as
// the tutorial manager does when the game creates it, and the title plays until loading ends.
class FirstLaunchLayoutTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    player().TutorialStage = 0;
  }

  void TearDown() override {
    if (ui) scene.Destroy(&ui->gameObject());
    ProgressionTest::TearDown();
  }

  // A fresh canvas on a screen of this size, its title just up.
  void Launch(const drawn::ScreenSize& screen) {
    if (ui) scene.Destroy(&ui->gameObject());
    scene.input().SetScreenSize(screen.width, screen.height);
    ui = &AddInterface(scene);
    scene.Step(0);
    GEMP::Emit(EventType::Game::Load);
    GEMP::Emit(EventType::Tutorial::StartTutorialStage);
    logoTexts.clear();
  }

  // What the canvas draws this frame, texts by their glyphs (outlines included), back to front.
  std::vector<Drawn> DrawnNow() {
    std::vector<Drawn> drawn = canvas.Collect(scene);
    for (const Drawn& d : drawn) {
      if (!d.text.empty() && drawn::HasAncestor(*d.object, "Logo")) logoTexts.insert(d.name);
    }
    return drawn;
  }

  // Texts, tap rings, the hopping title die and the loading bar must each stand clear of the others.
  static void ExpectApart(const std::vector<Drawn>& drawn) {
    std::vector<const Drawn*> kept;
    constexpr std::string_view kPictures[] = {"TapLeftHint", "TapRightHint", "TitleDie", "LoadingBar"};
    for (const Drawn& d : drawn) {
      if (!d.text.empty() || std::ranges::find(kPictures, d.name) != std::end(kPictures)) kept.push_back(&d);
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
      for (std::size_t j = i + 1; j < kept.size(); ++j) {
        EXPECT_FALSE(Overlap(kept[i]->rect, kept[j]->rect)) << kept[i]->name << " overlaps " << kept[j]->name;
      }
    }
  }

  // The rings show where the thumbs go, so none may be cut by the window's edge, however it lies.
  static void ExpectTapRingsOnScreen(const std::vector<Drawn>& drawn, const drawn::ScreenSize& screen) {
    const engine::Rect window{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    int rings = 0;
    for (const Drawn& d : drawn) {
      if (d.name != "TapLeftHint" && d.name != "TapRightHint") continue;
      ++rings;
      EXPECT_TRUE(window.Contains(d.rect.min()) && window.Contains(d.rect.max())) << d.name << " leaves the window";
    }
    EXPECT_EQ(rings, 2);
  }

  // Behind every letter of the logo an opaque picture of the title, so the field cannot show.
  void ExpectLogoOpaque(const std::vector<Drawn>& drawn) const {
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].text.empty() || !logoTexts.contains(drawn[i].name)) continue;
      bool covered = false;
      for (std::size_t j = 0; j < i; ++j) {
        const engine::Rect& under = drawn[j].rect;
        covered |= drawn[j].text.empty() && drawn[j].alpha >= 1 && under.Contains(drawn[i].rect.min()) &&
                   under.Contains(drawn[i].rect.max());
      }
      EXPECT_TRUE(covered) << "the field shows behind " << drawn[i].name;
    }
  }

  UserInterfaceManager* ui = nullptr;
  drawn::DrawnInterface canvas;
  std::set<std::string> logoTexts;
};

TEST_F(FirstLaunchLayoutTest, TheTitleShowsOneHintClearOfTheLoadingBarAndAnOpaqueLogo) {
  for (const drawn::ScreenSize& screen : drawn::kWindowShapes) {
    SCOPED_TRACE(screen.Name());
    Launch(screen);
    int hints = 0;
    for (const Drawn& d : DrawnNow()) hints += d.text.starts_with("Tap left or right") ? 1 : 0;
    EXPECT_EQ(hints, 1) << "one line tells how to play";
    // The logo pops in and the rings breathe: look all through the title.
    for (float t = 0; t < 2.4f; t += 0.2f) {
      ASSERT_TRUE(ui->Title.TitleParentObject->activeInHierarchy());
      const std::vector<Drawn> drawn = DrawnNow();
      ExpectApart(drawn);
      if (t >= 0.6f) ExpectLogoOpaque(drawn);
      for (int frame = 0; frame < 6; ++frame) scene.Step(kFrame);
    }
    EXPECT_EQ(logoTexts.size(), 2u);
  }
}

TEST_F(FirstLaunchLayoutTest, PlayShowsTheTapHintClearOfTheHeadsUpDisplay) {
  for (const drawn::ScreenSize& screen : drawn::kWindowShapes) {
    SCOPED_TRACE(screen.Name());
    Launch(screen);
    GEMP::Emit(EventType::Game::LoadingFinish);
    ASSERT_TRUE(ui->Hud.InGameParentObject->activeInHierarchy());
    for (float t = 0; t < 1.6f; t += 0.2f) {
      const std::vector<Drawn> drawn = DrawnNow();
      EXPECT_EQ(std::ranges::count_if(drawn, [](const Drawn& d) { return d.name == "TapTutorialText"; }), 1);
      ExpectApart(drawn);
      ExpectTapRingsOnScreen(drawn, screen);
      for (int frame = 0; frame < 6; ++frame) scene.Step(kFrame);
    }
  }
}
