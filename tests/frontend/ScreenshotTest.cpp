/*
 * Starts the game's binary as a child process without a display and checks its exit code and the
 * pixels of the picture it saves. ScreenshotTest gives each test a folder for saves, scripts and
 * shots; tests that need a player past the tutorial first have the binary encode a JSON record
 * into pp.dat, then play from that folder. DeepFieldScreenshotTest adds a long level and scripts
 * that hop to a chosen line. The last test forks by itself, as it expects the run to be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenRun.h"
#include "game/level/ZigzagConfig.h"

namespace {

using offscreen::DicehopExecutable;
using offscreen::Picture;
using offscreen::QuietDriverLeaks;
using offscreen::RunWithoutDisplay;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // reuse the name, which works because TearDown removes the folder.
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

}  // namespace

// A player past the tutorial starts on the game's own level: tables on the water ahead.
TEST_F(ScreenshotTest, TheGameDrawnWithoutADisplayShowsTheFieldOnTheWater) {
  const std::filesystem::path data = folder_ / "data";
  std::filesystem::create_directories(data);
  const std::filesystem::path record = folder_ / "pp.json";
  std::ofstream(record) << R"({"TutorialStage": 99})";
  ASSERT_EQ(RunWithoutDisplay({DicehopExecutable(), "save", "encode", record.string(), "--kind", "pp", "--out",
                               (data / "pp.dat").string()}),
            0);
  const std::string shot = (folder_ / "shot.png").string();
  const int code = RunWithoutDisplay({DicehopExecutable(), "play", "--screenshot", shot, "--frames", "90", "--seed",
                                      "7", "--data-dir", data.string(), "--size", "270x480"});
  // Only exit code 1 with no picture counts as a machine that cannot draw. Any other non-zero
  // code, or code 1 with a picture written, fails on the next line.
  if (code == 1 && !std::filesystem::exists(shot)) GTEST_SKIP() << "dicehop could not open an offscreen GL ES 3 window here";
  ASSERT_EQ(code, 0);
  Picture picture;
  ASSERT_TRUE(picture.Load(shot));
  EXPECT_EQ(picture.width, 270);
  EXPECT_EQ(picture.height, 480);
  const std::uint8_t* corner = picture.rgb.data();
  EXPECT_LT(picture.Share(0, 1, [&](int r, int g, int b) { return r == corner[0] && g == corner[1] && b == corner[2]; }),
            0.9)
      << "the picture is one flat colour";
  // Water is sought in the lower half and tables in the middle band, where a far smaller share is
  // enough because the field is mostly gaps.
  const double water = picture.Share(0.5, 1, [](int r, int g, int b) { return b > r + 40 && b >= g; });
  const double tables = picture.Share(0.2, 0.8, [](int r, int g, int b) { return r > b + 40 && g > b; });
  EXPECT_GT(water, 0.25) << "too little water in the lower half";
  EXPECT_GT(tables, 0.03) << "too little of the field in the middle";
}

// A first launch on an empty folder plays the tutorial; while its title loads, the tap hint with
// its outlined words and white rings must not be drawn over the how-to line and the loading bar.
TEST_F(ScreenshotTest, AFirstLaunchsTitleDrawsNoTapHintOverTheLoadingBar) {
  const std::string shot = (folder_ / "shot.png").string();
  // The "empty" folder is only named, not created or filled here, so the run finds no save. Twenty
  // frames stop it while the title is still up.
  const int code = RunWithoutDisplay({DicehopExecutable(), "play", "--screenshot", shot, "--frames", "20", "--seed",
                                      "1", "--data-dir", (folder_ / "empty").string(), "--size", "270x480"});
  if (code == 1 && !std::filesystem::exists(shot)) GTEST_SKIP() << "dicehop could not open an offscreen GL ES 3 window here";
  ASSERT_EQ(code, 0);
  Picture picture;
  ASSERT_TRUE(picture.Load(shot));
  const auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
  const auto ink = [](int r, int g, int b) { return r < 70 && g < 80 && b < 120; };
  // The rings would show at both sides, so two narrow strips are read: at 270 pixels wide, columns
  // 27 to 81 here and 189 to 243 below. A strip across the middle would count other white parts of
  // the title.
  EXPECT_LT(picture.Share(0.8, 0.87, white, 0.1, 0.3), 0.02) << "a tap ring by the loading bar";
  EXPECT_LT(picture.Share(0.8, 0.87, white, 0.7, 0.9), 0.02) << "a tap ring by the loading bar";
  // The limit is tight: the band holds about 270 x 144 = 38,880 pixels, so some 78 dark ones are
  // enough to fail.
  EXPECT_LT(picture.Share(0.6, 0.9, ink), 0.002) << "outlined words over the how-to line";
}

namespace {

// Alternate taps run the player through a long level.
void WriteLongZigzagConfig(const std::filesystem::path& path, int finishLine) {
  std::ofstream(path) << ZigzagConfig(finishLine).dump();
}

class DeepFieldScreenshotTest : public ScreenshotTest {
 protected:
  // ShotOnLine counts its hops from this line, so it must match the line where the player stands
  // when play begins.
  static constexpr int kStartLine = 3;
  static constexpr int kFinishLine = 70;

  void SetUp() override {
    // Must come first, as it creates folder_, which everything below writes into.
    ScreenshotTest::SetUp();
    std::filesystem::create_directories(folder_ / "data");
    std::ofstream(folder_ / "pp.json") << R"({"TutorialStage": 3})";
    ASSERT_EQ(RunWithoutDisplay({DicehopExecutable(), "save", "encode", (folder_ / "pp.json").string(), "--kind", "pp",
                                 "--out", (folder_ / "data" / "pp.dat").string()}),
              0);
    WriteLongZigzagConfig(folder_ / "long.json", kFinishLine);
  }

  // The frame with the player on `line`, from a fresh copy of the data folder.
  std::optional<Picture> ShotOnLine(int line, const std::string& size) {
    // Keeps the files of each line and size apart. Asking for the same pair twice in one test
    // would make the folder copy below throw, since its files would already exist.
    const std::string name = std::to_string(line) + "-" + size;
    const std::filesystem::path script = folder_ / ("to-" + name + ".txt");
    std::ofstream out(script);
    out << "wait 4\npress StartGameButton\nwait 1\n";
    for (int hop = 0; hop < line - kStartLine; ++hop) out << (hop % 2 == 0 ? "tap left\n" : "tap right\n") << "wait 0.5\n";
    out << "wait 1\n";
    // The stream lives until the function returns, so without this the game could read a script
    // still partly in the buffer.
    out.close();
    const std::filesystem::path data = folder_ / ("data-" + name);
    // Each run plays on its own copy, so whatever it saves cannot change where the next one
    // starts.
    std::filesystem::copy(folder_ / "data", data, std::filesystem::copy_options::recursive);
    const std::string shot = (folder_ / ("line-" + name + ".png")).string();
    const int code = RunWithoutDisplay({DicehopExecutable(), "play", "--script", script.string(), "--screenshot", shot,
                                        "--frames", "1", "--seed", "7", "--data-dir", data.string(), "--config",
                                        (folder_ / "long.json").string(), "--size", size});
    Picture picture;
    if (code != 0 || !picture.Load(shot)) return std::nullopt;
    return picture;
  }

  // The share of the band above the player in the sky's colour (the top corner's): the field
  // ahead fills it while it is drawn.
  static double SkyAhead(const Picture& picture) {
    // Relies on the top left pixel being sky. The colour is read from each picture, so no fixed
    // value is needed.
    const std::uint8_t* sky = picture.rgb.data();
    return picture.Share(0.2, 0.4, [&](int r, int g, int b) {
      return std::abs(r - sky[0]) + std::abs(g - sky[1]) + std::abs(b - sky[2]) < 12;
    });
  }
};

}  // namespace

// The camera travels with the player; whatever stands beside the play field far ahead (the
// preview's backdrop) must not come between it and the field.
TEST_F(DeepFieldScreenshotTest, TheFieldAheadIsDrawnDeepInALevelAndPastItsFinish) {
  for (const std::string size : {"540x960", "1080x1920"}) {
    SCOPED_TRACE(size);
    const std::optional<Picture> start = ShotOnLine(8, size);
    if (!start) GTEST_SKIP() << "dicehop could not draw an offscreen frame here";
    // One line deep in the level and one past its finish, 71.
    for (const int line : {55, kFinishLine + 1}) {
      SCOPED_TRACE("line " + std::to_string(line));
      const std::optional<Picture> deep = ShotOnLine(line, size);
      // Asserted rather than skipped: the start picture has already shown that this machine can
      // draw.
      ASSERT_TRUE(deep);
      // The early frame is the measure: if sky fills 0.15 of its band, the deep one must stay
      // below 0.25.
      EXPECT_LT(SkyAhead(*deep), SkyAhead(*start) + 0.1) << "sky where the field ahead should be";
      EXPECT_GT(deep->Share(0.2, 0.4, [](int r, int g, int b) { return r > b + 40 && g > b; }), 0.03)
          << "too few tables ahead";
    }
  }
}

TEST_F(ScreenshotTest, AWindowlessRunWithoutAScreenshotOrFramesSaysSoAndExitsWithOne) {
  const pid_t pid = fork();
  if (pid == 0) {
    // From here to execl only the child is changed, so the test process keeps its own display
    // variables for later tests.
    QuietDriverLeaks();
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    const std::string exe = DicehopExecutable();
    const std::string data = (folder_ / "data").string();
    // The cast matters: execl takes variable arguments and needs a real null pointer to end the
    // list.
    execl(exe.c_str(), exe.c_str(), "play", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit keeps the child from running the test program's exit
    // handlers, and 127 cannot be mistaken for the expected 1.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The exit status has a meaning only after a normal exit, so a death by signal must stop the
  // test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}
