#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DrawnInterface.h"
#include "ScriptedGame.h"
#include "data/DataManager.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/level/ZigzagConfig.h"

namespace {

using drawn::Drawn;

// Two things the layout means to overlap, each named by itself or by an object above it.
struct IntendedPair {
  std::string_view one;
  std::string_view other;
};
constexpr IntendedPair kIntended[] = {
    // "!" dots sit on the corner of the button whose news they tell.
    {"Notification", "UpgradeTabButton"},
    {"LocationNotification", "LocationButton"},
    {"AchievementNotification", "OpenCustomizeMenuButton"},
};

// Kept below the screen's edge until they slide in: the closed upgrade panel.
constexpr std::string_view kParkedOffScreen[] = {"Content"};

constexpr const char* kConfirmCheckPoint = "press TutoralOkButton\n";

std::string Taps(const std::vector<const char*>& sides) {
  std::string script;
  for (const char* side : sides) script += std::string("tap ") + side + "\nframes 10\n";
  return script;
}

// Six right-left pairs run up the zigzag field past its finish.
std::string Zigzag() {
  std::vector<const char*> sides;
  for (int i = 0; i < 6; ++i) sides.insert(sides.end(), {"right", "left"});
  return Taps(sides);
}

bool Named(const Drawn& d, std::string_view name) { return drawn::HasAncestorNamedLike(*d.object, name); }

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool Intended(const Drawn& a, const Drawn& b) {
  if (IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object)) return true;  // a badge's own text
  const engine::GameObject* owner = drawn::OwningButton(*a.object);
  if (owner && owner == drawn::OwningButton(*b.object)) return true;  // a button's own label and icons
  for (const IntendedPair& pair : kIntended) {
    if ((Named(a, pair.one) && Named(b, pair.other)) || (Named(a, pair.other) && Named(b, pair.one))) return true;
  }
  return false;
}

// What a check found wrong on one screen, by the names of what is involved.
struct Fault {
  std::string one;
  std::string other;  // "screen" when `one` leaves it, "mask" when its scrolling area cuts it
};

std::string Described(const Fault& fault) {
  if (fault.other == "screen") return fault.one + " leaves the screen";
  if (fault.other == "mask") return fault.one + " is cut by the edge of its scrolling area";
  return fault.one + " overlaps " + fault.other;
}

bool CoversScreen(const Drawn& d, const drawn::ScreenSize& size) {
  const float screenArea = static_cast<float>(size.width) * static_cast<float>(size.height);
  return d.rect.size().x * d.rect.size().y > 0.9f * screenArea;
}

// A small picture with its own text on it: a level badge, a "NEW!" mark, a counter's pill.
bool Badge(const Drawn& picture, const std::vector<Drawn>& all) {
  if (!picture.text.empty() || picture.button) return false;
  const engine::Vector2 extent = picture.rect.size();
  if (extent.x > 400 || extent.y > 400) return false;  // a card or a panel holds texts, it is no badge
  return std::ranges::any_of(all, [&picture](const Drawn& d) {
    return !d.text.empty() && d.object->parent() && IsWithin(*d.object, *picture.object);
  });
}

// Texts, the faces of buttons and badges: what the player reads and taps. A popup's shade (or an
// advertisement's night) puts everything drawn before it out of play; a button over the whole
// screen is a backdrop that closes its panel, under everything by design.
std::vector<Drawn> Readable(const std::vector<Drawn>& all, const drawn::ScreenSize& size) {
  std::size_t front = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].text.empty() && all[i].alpha >= 0.5f && CoversScreen(all[i], size)) front = i;
  }
  std::vector<Drawn> kept;
  for (std::size_t i = front; i < all.size(); ++i) {
    const Drawn& d = all[i];
    const bool backdrop = d.button && CoversScreen(d, size);
    if ((!d.text.empty() || d.button || Badge(d, all)) && d.alpha > 0.05f && !backdrop) kept.push_back(d);
  }
  return kept;
}

// Something opaque over the whole screen, like an advertisement.
bool Curtained(const std::vector<Drawn>& all, const drawn::ScreenSize& size) {
  return std::ranges::any_of(all, [&size](const Drawn& d) { return d.alpha >= 0.9f && CoversScreen(d, size); });
}

bool Parked(const Drawn& d) {
  return std::ranges::any_of(kParkedOffScreen, [&d](std::string_view name) { return Named(d, name); });
}

// Overlaps under a pixel are rounding, not layout.
bool Clash(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = a.Intersect(b);
  return both.size().x > 1 && both.size().y > 1;
}

std::vector<Fault> FaultsOf(const std::vector<Drawn>& items, const drawn::ScreenSize& size) {
  std::vector<Fault> faults;
  const engine::Rect screen{-1, -1, static_cast<float>(size.width) + 2, static_cast<float>(size.height) + 2};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Drawn& a = items[i];
    const bool inside = screen.Contains(a.rect.min()) && screen.Contains(a.rect.max());
    if (!inside && !(Parked(a) && !drawn::Overlap(a.rect, screen))) faults.push_back({a.name, "screen"});
    if (a.cut) faults.push_back({a.name, "mask"});
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (Clash(a.rect, items[j].rect) && !Intended(a, items[j])) faults.push_back({a.name, items[j].name});
    }
  }
  return faults;
}

// Under an opaque picture of the canvas, which the world's labels are drawn beneath.
bool HiddenUnder(const engine::Rect& shown, const std::vector<Drawn>& canvas) {
  return std::ranges::any_of(canvas, [&shown](const Drawn& d) {
    return d.text.empty() && d.alpha >= 0.9f && d.rect.Contains(shown.min()) && d.rect.Contains(shown.max());
  });
}

// A die's level badge may leave the screen with its die, or stand under a sheet of the menu,
// but not stand half cut at the screen's edge.
std::vector<Fault> CutWorldBadges(const std::vector<Drawn>& labels, const std::vector<Drawn>& canvas,
                                  const drawn::ScreenSize& size) {
  std::vector<Fault> faults;
  const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (const Drawn& d : labels) {
    if (d.alpha <= 0.05f) continue;
    const engine::Rect shown = d.rect.Intersect(screen);
    const bool cut = !shown.IsEmpty() && (shown.size().x < d.rect.size().x - 1 || shown.size().y < d.rect.size().y - 1);
    if (cut && !HiddenUnder(shown, canvas)) faults.push_back({"world badge " + d.name, "screen"});
  }
  return faults;
}

}  // namespace

// The whole game on a window of each shape, walked through its screens by the taps,
// presses and swipes a player makes; on every screen the texts and buttons must stand clear of
// one another and inside the screen.
class ScreenLayoutTest : public ::testing::TestWithParam<drawn::ScreenSize> {
 protected:
  void TearDown() override {
    game_.reset();
    ScriptedGame::Forget();
  }

  std::filesystem::path DataDir() const { return folder_ / "data"; }

  void SavePastTutorial(int progress, long long awaySeconds = 0) {
    ScriptedGame::SavePastTutorial(DataDir(), 0, progress, awaySeconds);
  }

  // The zigzag field with its finish eleven lines up, for the level screens.
  void UseZigzagField() {
    configPath_ = folder_ / "zigzag.json";
    std::ofstream(configPath_) << ZigzagConfig(14).dump();
  }

  void Launch(const std::string& ads) {
    std::filesystem::create_directories(DataDir());
    HeadlessOptions options;
    options.seed = 5;
    options.dataDir = DataDir().string();
    options.ads = ads;
    if (!configPath_.empty()) options.configPath = configPath_.string();
    const drawn::ScreenSize size = GetParam();
    game_ = std::make_unique<ScriptedGame>(options, size.width, size.height);
  }

  void Run(const std::string& script) { game_->Run(script); }
  bool Showing(const std::string& name) const { return game_->scene().FindObject(name) != nullptr; }

  // Checks the screen now up; `screen` names it in messages.
  void Look(const std::string& screen) {
    SCOPED_TRACE(screen);
    const std::vector<Drawn> all = canvas_.Collect(game_->scene());
    const std::vector<Drawn> items = Readable(all, GetParam());
    ASSERT_FALSE(items.empty()) << "nothing to read on " << screen;
    std::vector<Fault> found = FaultsOf(items, GetParam());
    // In play the dice run to the field's sides and their badges with them; around play the
    // preview's dice stand where the menus frame them, unless a curtain hides the field.
    if (!Showing("InGameParentObject") && !Curtained(all, GetParam())) {
      for (Fault& cut : CutWorldBadges(canvas_.CollectWorldLabels(game_->scene(), GetParam().width, GetParam().height),
                                       all, GetParam())) {
        found.push_back(std::move(cut));
      }
    }
    std::string faults;
    for (const Fault& fault : found) faults += "\n  " + screen + ": " + Described(fault);
    EXPECT_TRUE(faults.empty()) << faults;
  }

  TempFolder folder_;
  std::filesystem::path configPath_;
  std::unique_ptr<ScriptedGame> game_;
  drawn::DrawnInterface canvas_;
};

TEST_P(ScreenLayoutTest, TitleMainMenuTabsWorldsSkinsSettingsAndTheAdvertisement) {
  SavePastTutorial(0);
  Launch("ready");
  Run("frames 30\n");
  Look("title");
  Run("wait 4\n");
  ASSERT_TRUE(Showing("MainMenu"));
  Look("main menu");
  for (const UpgradeData& upgrade : DataManager::BaseData().UpgradeDataList) {
    const std::string id = std::to_string(upgrade.Id);
    Run("press UpgradeTabButton" + id + "\nwait 0.5\n");
    ASSERT_TRUE(Showing("UpgradeTab" + id));
    Look("upgrade tab " + upgrade.Name);
  }
  Run("press CloseBottomPanel\nwait 0.5\npress LocationButton\nwait 0.5\n");
  for (const Location& location : DataManager::BaseData().Locations) {
    ASSERT_TRUE(Showing("LocationMenuObject"));
    Look("worlds " + location.Name);
    Run("press NextLocationButton\nwait 0.5\n");
  }
  Run("press OKLocationButton\nwait 0.5\npress OpenCustomizeMenuButton\nwait 1\n");
  for (int swipes = 0; swipes <= 2; ++swipes) {
    ASSERT_TRUE(Showing("CustomizeMenu"));
    Look("skins after " + std::to_string(swipes) + " swipes");
    Run("swipe DiceSwipeArea left\nwait 1\n");
  }
  Run("press UndoButton\nwait 0.5\npress SettingsButton\nwait 0.5\n");
  ASSERT_TRUE(Showing("SettingsParentObject"));
  Look("settings");
  Run("press SettingsCloseButton\nwait 0.5\npress ADButton\nwait 1\n");
  ASSERT_TRUE(Showing("ADOverlay"));
  Look("advertisement");
}

TEST_P(ScreenLayoutTest, OfflineIncomeWithAndWithoutAnAdvertisementLoaded) {
  for (const char* ads : {"ready", "none"}) {
    SavePastTutorial(0, 3 * 3600 + 25 * 60);
    Launch(ads);
    Run("wait 4\n");
    ASSERT_TRUE(Showing("OfflineIncomePopup")) << ads;
    Look(std::string("offline income, advertisements ") + ads);
    game_.reset();
    ScriptedGame::Forget();
  }
}

// A win that unlocks the next world, its popup, the win buttons, then a loss on the next level.
TEST_P(ScreenLayoutTest, PlayWinNewWorldAndLoseWithAndWithoutAdvertisements) {
  UseZigzagField();
  // Neon opens once Base's level (progress + 1) reaches its requirement: one win short of it.
  const int lastLevelBeforeNeon = DataManager::BaseData().Locations.at(1).Requirement.at(0).Level - 2;
  for (const std::string ads : {"ready", "none"}) {
    SCOPED_TRACE(ads);
    SavePastTutorial(lastLevelBeforeNeon);
    Launch(ads);
    Run("wait 4\npress StartGameButton\nwait 1\n");
    Look("in play");
    Run(Zigzag() + "wait 5\n");
    ASSERT_TRUE(Showing("NewAchievementParent"));
    Look("new world");
    Run("press NewAchievementCloseButton\nwait 1.5\n");
    ASSERT_TRUE(Showing("WinParent"));
    Look("win, advertisements " + ads);
    Run(ads == "ready" ? "press WinADTryAgain\nwait 1\n" : "press TapToPlayButton\nwait 1\n");
    if (ads == "ready") {
      ASSERT_TRUE(Showing("ADOverlay"));
      Look("interstitial");
      Run("wait 6\npress ADCloseButton\nwait 1\n");
    }
    Run("wait 4\npress StartGameButton\nwait 1\n" + Taps({"left", "left"}) + "wait 3\n");
    ASSERT_TRUE(Showing("LoseParent"));
    Look("lose, advertisements " + ads);
    game_.reset();
    ScriptedGame::Forget();
  }
}

// A first launch plays the tutorial: the tap hint, every check point's panel and the stage wins.
TEST_P(ScreenLayoutTest, EveryTutorialPanel) {
  Launch("none");
  const std::string nextStage = "press TapToPlayButton\nwait 4\n";
  const std::string toPanel = "wait 2\n";
  const std::vector<std::string> panels = {
      Taps({"right", "left", "right"}) + toPanel,
      kConfirmCheckPoint + std::string("tap left\nframes 40\n") +
          Taps({"right", "right", "left", "right", "left", "right"}) + "wait 5\n",
      nextStage + Taps({"right", "left"}) + toPanel,
      kConfirmCheckPoint + Taps({"left", "left", "right", "right"}) + toPanel,
      kConfirmCheckPoint + Taps({"left", "right", "left", "right", "right", "left"}) + toPanel,
      kConfirmCheckPoint + std::string("tap right\nwait 3\n") + Taps({"right", "right", "right", "left", "right", "left"}) +
          "wait 5\n",
      nextStage + Taps({"right", "left"}) + toPanel,
      kConfirmCheckPoint + std::string("wait 4\n") +
          Taps({"left", "right", "left", "right", "left", "right", "right", "left"}) + toPanel,
  };
  Run("wait 3\n");
  Look("tutorial tap hint");
  int panel = 0;
  int win = 0;
  for (const std::string& script : panels) {
    Run(script);
    if (Showing("TutorialParentObject")) {
      ASSERT_TRUE(Showing("TutoralOkButton"));
      Look("tutorial panel " + std::to_string(++panel));
    } else {
      ASSERT_TRUE(Showing("WinParent"));
      Look("tutorial win " + std::to_string(++win));
    }
  }
  EXPECT_EQ(panel, 6);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreenLayoutTest, ::testing::ValuesIn(drawn::kWindowShapes),
                         [](const auto& info) { return info.param.Name(); });
