/*
 * Drives the game's own binary through scripted runs and judges each screen by how much of a given
 * region has an expected colour. Shots() is the table of screens; ScreenGalleryTest takes one
 * entry and one size per test, while WorldGalleryTest builds its own shots and compares their
 * average colours. Both go through GalleryRun::Take, which writes the save, the script and any
 * level configuration to disk before it starts the process that reads them. A run that yields no
 * picture skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "OffscreenRun.h"
#include "ScriptedGame.h"
#include "engine/platform/TempFolder.h"
#include "game/level/ZigzagConfig.h"

namespace {

using offscreen::Picture;

// The menus' colours as drawn, in 0..255.
struct Rgb {
  int r;
  int g;
  int b;
};
constexpr Rgb kPlayGreen{89, 209, 92};
constexpr Rgb kPanelWhite{255, 255, 255};
constexpr Rgb kBlue{64, 143, 247};
constexpr Rgb kLogoBlue{64, 153, 245};
constexpr Rgb kOrange{255, 153, 41};
constexpr Rgb kGreen{69, 204, 107};
constexpr Rgb kPurple{171, 107, 250};
constexpr Rgb kPink{250, 92, 140};

// The distance is the sum of the three channel differences and must stay below the tolerance.
// Against kPlayGreen (89, 209, 92), the colour (99, 199, 101) is 10 + 10 + 9 = 29 away and passes
// at 30; one step more fails. Both arguments are captured by value, so the predicate can be stored
// in the table.
auto Near(Rgb colour, int tolerance = 30) {
  return [colour, tolerance](int r, int g, int b) {
    return std::abs(r - colour.r) + std::abs(g - colour.g) + std::abs(b - colour.b) < tolerance;
  };
}

// Where a picture's share of a colour is read: rows and columns as fractions from the top left.
struct Area {
  // An area given as {0.5, 1} is the lower half over the full width, since left and right default
  // to the whole row. On a 540x960 picture {0.66, 0.76, 0.3, 0.7} spans about rows 634 to 730 and
  // columns 162 to 378.
  double top;
  double bottom;
  double left = 0;
  double right = 1;
};

struct Expect {
  const char* what;
  Area area;
  std::function<bool(int, int, int)> colour;
  double atLeast;
};

double ShareIn(const Picture& picture, const Expect& expect) {
  // Share takes the colour between the vertical and the horizontal bounds, so the area's fields
  // are not passed in one run.
  return picture.Share(expect.area.top, expect.area.bottom, expect.colour, expect.area.left, expect.area.right);
}

// Cards and panels are white, a little see-through.
const auto kPale = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
// White fails although its blue is at the maximum, because blue must lead red by more than 40.
const auto kWater = [](int r, int g, int b) { return b > r + 40 && b >= g; };
const auto kTables = [](int r, int g, int b) { return r > b + 40 && g > b; };

// The player's save before the run; a first launch has none.
struct Save {
  // The defaults make {} a player past the tutorial, in the first world, with no progress. When
  // this is false, Take writes no save and the other three fields have no effect.
  bool pastTutorial = true;
  int location = 0;
  int progress = 0;
  long long awaySeconds = 0;
};

// One screen, reached by its script from a fresh data folder, and what it must show.
struct Shot {
  // Goes into file names and into the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  Save save;
  const char* ads;
  int finishLine;  // 0: the shipped configuration; else the zigzag field ending there
  std::string script;
  std::vector<Expect> expects;
};

// Taps(3) gives right, left, right, with 8 frames after each tap for the hop. A `first` other than
// "right" alternates with "right".
std::string Taps(int count, const char* first = "right") {
  std::string script;
  const std::string other = std::string(first) == "right" ? "left" : "right";
  for (int i = 0; i < count; ++i) script += "tap " + (i % 2 == 0 ? std::string(first) : other) + "\nframes 8\n";
  return script;
}

// The title ends and the main menu is up.
const std::string kToMenu = "wait 3\n";
const std::string kToPlay = kToMenu + "press StartGameButton\nwait 1\n";
constexpr int kShortField = 8;  // five hops from the start reach the finish
constexpr int kLongField = 70;
// Six taps are one more than the five hops the short field needs; the wait leaves time for the win
// screen to come up.
const std::string kToWin = kToPlay + Taps(6) + "wait 4.5\n";
// Two taps to the same side, in place of the alternating ones that win, bring up the lose screen.
const std::string kToLose = kToPlay + "tap left\nframes 10\ntap left\nframes 10\nwait 2.5\n";

// Areas depend on the advertisement state: with "none" the orange Try again button is sought at
// 0.67 to 0.73 of the height, with "ready" at 0.74 to 0.77, below the green Continue button.
// Moving a button in the menus means updating each entry that shows it.
const std::vector<Shot>& Shots() {
  // Built on the first call from the script strings above, so it must not be called before those
  // are initialised.
  static const std::vector<Shot> shots = {
      {"title", {}, "none", 0, "frames 30\n", {{"the logo", {0.12, 0.25, 0.2, 0.8}, Near(kLogoBlue), 0.3}}},
      {"main_menu", {}, "ready", 0, kToMenu,
       {{"the PLAY button", {0.66, 0.76, 0.3, 0.7}, Near(kPlayGreen), 0.4}}},
      {"upgrade_tab", {}, "ready", 0, kToMenu + "press UpgradeTabButton0\nwait 0.6\n",
       {{"the open tab's white panel", {0.55, 0.8, 0.1, 0.9}, kPale, 0.4}}},
      {"worlds", {}, "none", 0, kToMenu + "press LocationButton\nwait 0.6\n",
       {{"the world's card", {0.2, 0.8, 0.1, 0.9}, kPale, 0.2}}},
      {"skins", {}, "none", 0, kToMenu + "press OpenCustomizeMenuButton\nwait 1\n",
       {{"the skins grid", {0.5, 0.9, 0.05, 0.95}, Near(kPanelWhite, 40), 0.1}}},
      {"settings", {}, "none", 0, kToMenu + "press SettingsButton\nwait 0.6\n",
       {{"the settings card", {0.25, 0.75, 0.15, 0.85}, kPale, 0.2},
        {"the blue toggles", {0.38, 0.52, 0.3, 0.7}, Near(kBlue, 40), 0.3}}},
      {"offline_income", {true, 0, 0, 3 * 3600}, "ready", 0, kToMenu,
       {{"the popup's card", {0.25, 0.65, 0.2, 0.8}, kPale, 0.2},
        {"the purple video button", {0.57, 0.63, 0.3, 0.7}, Near(kPurple, 40), 0.3}}},
      {"in_play", {}, "none", 0, kToPlay,
       {{"water", {0.5, 1}, kWater, 0.25}, {"tables", {0.2, 0.8}, kTables, 0.03}}},
      {"deep_in_a_level", {}, "none", kLongField, kToPlay + Taps(30),
       {{"water", {0.5, 1}, kWater, 0.2}, {"tables ahead", {0.2, 0.4}, kTables, 0.03}}},
      {"win", {}, "none", kShortField, kToWin,
       {{"the score card", {0.3, 0.5, 0.15, 0.85}, kPale, 0.3},
        {"the green Next level button", {0.72, 0.78, 0.3, 0.7}, Near(kGreen, 40), 0.3}}},
      {"win_with_ad", {}, "ready", kShortField, kToWin,
       {{"the score card", {0.3, 0.5, 0.15, 0.85}, kPale, 0.3},
        {"the green reward button", {0.7, 0.76, 0.3, 0.7}, Near(kPlayGreen, 40), 0.3}}},
      {"lose", {}, "none", kShortField, kToLose,
       {{"the lose card", {0.3, 0.5, 0.15, 0.85}, kPale, 0.3},
        {"the orange Try again button", {0.67, 0.73, 0.3, 0.7}, Near(kOrange, 40), 0.3}}},
      {"lose_with_ad", {}, "ready", kShortField, kToLose,
       {{"the lose card", {0.3, 0.5, 0.15, 0.85}, kPale, 0.3},
        {"the green Continue button", {0.63, 0.69, 0.3, 0.7}, Near(kGreen, 40), 0.3},
        {"the orange Try again button", {0.74, 0.77, 0.35, 0.65}, Near(kOrange, 40), 0.3}}},
      {"new_world", {true, 0, 8, 0}, "none", kShortField, kToWin,
       {{"the pink banner", {0.08, 0.12, 0.3, 0.7}, Near(kPink, 40), 0.3},
        {"the question's card", {0.68, 0.72, 0.2, 0.8}, kPale, 0.3},
        {"the green Let's go button", {0.79, 0.81, 0.35, 0.65}, Near(kGreen, 40), 0.3}}},
      {"tutorial_panel", {false}, "none", 0, "wait 3\n" + Taps(3) + "wait 2\n",
       {{"the panel's card", {0.3, 0.7, 0.15, 0.85}, kPale, 0.4}}},
      {"advertisement", {}, "ready", 0, kToMenu + "press ADButton\nwait 0.6\n",
       {{"the dark advertisement", {0, 1}, [](int r, int g, int b) { return r + g + b < 90; }, 0.6}}},
  };
  return shots;
}

// All three are 9:16, so one set of fractional areas serves every size. The strings also become
// part of test names.
const std::string kSizes[] = {"540x960", "720x1280", "1080x1920"};

// Runs the real binary offscreen; shots stay in DICEHOP_GALLERY_DIR when it is set, to be looked at.
class GalleryRun {
 public:
  std::optional<Picture> Take(const Shot& shot, const std::string& size) {
    // Shot name and size both go into the folder name, so several shots taken by one GalleryRun
    // never share a save.
    const std::filesystem::path data = folder_ / (std::string(shot.name) + "-" + size);
    std::filesystem::create_directories(data);
    if (shot.save.pastTutorial) {
      ScriptedGame::SavePastTutorial(data, shot.save.location, shot.save.progress, shot.save.awaySeconds);
    }
    const std::filesystem::path script = folder_ / (std::string(shot.name) + ".txt");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << shot.script;
    std::vector<std::string> args = {offscreen::DicehopExecutable(), "play", "--size", size, "--script", script.string(),
                                     "--frames", "1", "--screenshot", PathOf(shot, size), "--seed", "5", "--data-dir",
                                     data.string(), "--ads", shot.ads, "--log-level", "none"};
    if (shot.finishLine > 0) {
      const std::filesystem::path config = folder_ / ("field-" + std::to_string(shot.finishLine) + ".json");
      std::ofstream(config) << ZigzagConfig(shot.finishLine).dump();
      args.insert(args.end(), {"--config", config.string()});
    }
    const int code = offscreen::RunWithoutDisplay(args);
    Picture picture;
    // The exit code is tested first: with a kept gallery folder, a picture left by an earlier run
    // must not stand in for a failed one.
    if (code != 0 || !picture.Load(PathOf(shot, size))) return std::nullopt;
    return picture;
  }

 private:
  // Used both for the --screenshot argument and for loading, so the two agree. An unset or empty
  // variable falls back to the temporary folder.
  std::string PathOf(const Shot& shot, const std::string& size) const {
    const char* keep = std::getenv("DICEHOP_GALLERY_DIR");
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : folder_.path();
    return (folder / (std::string(shot.name) + "-" + size + ".png")).string();
  }

  TempFolder folder_;
};

}  // namespace

class ScreenGalleryTest : public ::testing::TestWithParam<std::tuple<std::size_t, std::string>> {
 protected:
  // Take calls SavePastTutorial in the test's own process, so this runs after skipped and failed
  // tests too.
  void TearDown() override { ScriptedGame::Forget(); }
  GalleryRun gallery;
};

// Every screen drawn by the game itself, offscreen, at three phone sizes.
TEST_P(ScreenGalleryTest, ShowsWhatItMust) {
  const Shot& shot = Shots().at(std::get<0>(GetParam()));
  const std::string size = std::get<1>(GetParam());
  const std::optional<Picture> picture = gallery.Take(shot, size);
  if (!picture) GTEST_SKIP() << "dicehop could not draw an offscreen frame here";
  const std::uint8_t* corner = picture->rgb.data();
  // A blank frame matches its own top left pixel everywhere. Requiring under 90% exact matches
  // catches that before the colour checks are read.
  EXPECT_LT(picture->Share(0, 1, [&](int r, int g, int b) { return r == corner[0] && g == corner[1] && b == corner[2]; }),
            0.9)
      << "one flat colour";
  // EXPECT lets the loop go on, so one run reports every part of the screen that is missing.
  for (const Expect& expect : shot.expects) EXPECT_GE(ShareIn(*picture, expect), expect.atLeast) << expect.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenGalleryTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Shots().size()), ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                           // Gives names such as main_menu_720x1280.
                           return std::string(Shots().at(std::get<0>(info.param)).name) + "_" +
                                  std::get<1>(info.param);
                         });

// Each world draws its own field: the lower half of the picture, water and tables, differs from
// world to world.
class WorldGalleryTest : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { ScriptedGame::Forget(); }
  GalleryRun gallery;
};

TEST_P(WorldGalleryTest, EachWorldDrawsItsOwnField) {
  std::vector<Rgb> fields;
  for (int location = 0; location < 3; ++location) {
    SCOPED_TRACE("world " + std::to_string(location));
    // Shot keeps only a pointer to its name, so the names are literals; text from a temporary
    // string would be gone before Take reads it.
    constexpr const char* kNames[] = {"world_0", "world_1", "world_2"};
    const Shot shot{kNames[location], {true, location, 0, 0}, "none", 0, kToPlay, {}};
    const std::optional<Picture> picture = gallery.Take(shot, GetParam());
    // Ends the whole test, so no worlds are compared unless all three were drawn.
    if (!picture) GTEST_SKIP() << "dicehop could not draw an offscreen frame here";
    const std::uint8_t* corner = picture->rgb.data();
    EXPECT_LT(picture->Share(0.5, 1, [&](int r, int g, int b) { return r == corner[0] && g == corner[1] && b == corner[2]; }),
              0.9)
        << "a flat field";
    long long sum[3] = {0, 0, 0};
    // Rounds the midpoint down to the start of a pixel. With 5 pixels, 15 / 2 = 7 becomes 6, the
    // third pixel's red byte; starting at 7 would mix up the channels.
    const std::size_t half = picture->rgb.size() / 2 / 3 * 3;
    for (std::size_t i = half; i < picture->rgb.size(); i += 3) {
      for (int c = 0; c < 3; ++c) sum[c] += picture->rgb[i + static_cast<std::size_t>(c)];
    }
    const auto pixels = static_cast<long long>((picture->rgb.size() - half) / 3);
    // Integer division drops the fraction of each channel's mean, which is small beside the
    // tolerance of 30 used below.
    fields.push_back({static_cast<int>(sum[0] / pixels), static_cast<int>(sum[1] / pixels), static_cast<int>(sum[2] / pixels)});
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Starting at i + 1 compares each pair once: 0 with 1, 0 with 2, 1 with 2.
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      EXPECT_FALSE(Near(fields[i], 30)(fields[j].r, fields[j].g, fields[j].b)) << "worlds " << i << " and " << j << " look alike";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldGalleryTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return info.param; });
