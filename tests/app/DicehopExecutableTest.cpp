#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include "Subprocess.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;

TEST(DicehopExecutable, HelpListsTheCommands) {
  Subprocess game({DicehopExecutable(), "--help"});
  // Reading to the end before waiting keeps the child from blocking on a full pipe.
  std::string text = game.ReadAll();
  EXPECT_EQ(game.Wait(), 0);
  for (const char* word : {"headless", "--script", "--trace", "--state", "--seed", "--data-dir", "--config", "--log-level"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

TEST(DicehopExecutable, EachCommandPrintsItsOptionsAndTheVersion) {
  const struct {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"play", "--help"}, "--size WxH"},   {{"headless", "--help"}, "--frames N"},
      {{"level", "--help"}, "--format F"}, {{"save", "--help"}, "--kind K"},
      {{"--version"}, "dicehop 0."},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command{DicehopExecutable()};
    command.insert(command.end(), c.args.begin(), c.args.end());
    Subprocess game(command);
    EXPECT_THAT(game.ReadAll(), HasSubstr(c.expected)) << c.args[0];
    EXPECT_EQ(game.Wait(), 0) << c.args[0];
  }
}

TEST(DicehopExecutable, UnknownOptionsExitWithCodeTwo) {
  Subprocess game({DicehopExecutable(), "headless", "--speed", "11"});
  EXPECT_EQ(game.Wait(), 2);
}

// Another program drives the game line by line: each snapshot arrives before the next command is sent.
TEST(DicehopExecutable, ScriptFromStandardInputAnswersLineByLine) {
  // The process id keeps test runs going on at the same time out of each other's data.
  std::string folder = ::testing::TempDir() + "dicehop-exe-" + std::to_string(::getpid());
  Subprocess game({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", folder});
  game.Write("frames 4\nstate\n");
  auto first = nlohmann::json::parse(game.ReadLine());
  EXPECT_EQ(first["frame"], 4);
  game.Write("frames 2\nstate\n");
  // Frames add up across commands: 4 and then 2 more give 6.
  EXPECT_EQ(nlohmann::json::parse(game.ReadLine())["frame"], 6);
  game.Write("quit\n");
  EXPECT_EQ(game.Wait(), 0);
  std::filesystem::remove_all(folder);
}

namespace {

// The exit time the game stores when it quits (0 in a fresh record), read back through the binary.
int SavedExitTime(const std::filesystem::path& folder) {
  Subprocess decode({DicehopExecutable(), "save", "decode", (folder / "pp.dat").string()});
  const std::string json = decode.ReadAll();
  EXPECT_EQ(decode.Wait(), 0) << json;
  return nlohmann::json::parse(json, nullptr, false).value("ExitTime", 0);
}

// Runs a few frames, so the game has started, and waits for the snapshot that says so; `then` is
// already there for the game to go on with.
void PlayUntilStarted(Subprocess& game, const std::string& then = "") {
  game.Write("frames 5\nstate\n" + then);
  ASSERT_EQ(nlohmann::json::parse(game.ReadLine(), nullptr, false).value("frame", -1), 5);
}

struct Outcome {
  int code;
  std::string errors;
};

// Runs the game to its end with nothing on standard input, keeping what it says on standard error.
Outcome RunToTheEnd(const TempFolder& folder, const std::string& arguments) {
  const std::string errors = (folder / "errors.txt").string();
  Subprocess game({"/bin/sh", "-c",
                   "exec " + DicehopExecutable() + " headless --data-dir " + (folder / "data").string() + " " +
                       arguments + " 2>" + errors + " </dev/null"});
  const int code = game.Wait();
  std::ifstream in(errors);
  return {code, std::string(std::istreambuf_iterator<char>(in), {})};
}

// Mesa's driver keeps what it allocates until the process ends, so a sanitized window binary leaves
// leak checking to the in-process tests.
std::vector<std::string> WindowWithoutDisplay() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
          std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0"};
}

}  // namespace

// Being told to end is quitting: the game saves as it does when closed and exits as after a quit.
TEST(DicehopExecutable, QuitSignalsEndTheRunWithTheQuitTimeSave) {
  struct Case {
    const char* name;
    std::vector<std::string> mode;
    std::vector<std::string> environment;
    std::string input;  // after the start: nothing more (waiting for a line) or a long run of frames
    int signal;
  };
  const std::vector<std::string> headless = {"headless"};
  const std::vector<std::string> window = {"play", "--frames", "100000"};
  const std::vector<std::string> offscreen = WindowWithoutDisplay();
  const Case cases[] = {
      {"SIGTERM while waiting", headless, {}, "", SIGTERM},
      {"SIGINT while waiting", headless, {}, "", SIGINT},
      {"SIGHUP while waiting", headless, {}, "", SIGHUP},
      {"SIGTERM while playing", headless, {}, "frames 100000000\n", SIGTERM},
      {"SIGINT while playing", headless, {}, "frames 100000000\n", SIGINT},
      {"SIGHUP while playing", headless, {}, "frames 100000000\n", SIGHUP},
      {"SIGHUP to the window", window, offscreen, "", SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::vector<std::string> argv = {DicehopExecutable()};
    argv.insert(argv.end(), c.mode.begin(), c.mode.end());
    for (const char* option : {"--script", "-", "--state", "-", "--data-dir"}) argv.push_back(option);
    argv.push_back((folder / "data").string());
    Subprocess game(argv, c.environment);
    PlayUntilStarted(game, c.input);
    game.Signal(c.signal);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_GT(SavedExitTime(folder / "data"), 0);
  }
}

// A program reading the snapshots that stops reading ends the run; it does not kill the game unsaved.
TEST(DicehopExecutable, AStateReaderThatGoesAwayEndsTheRunCleanly) {
  TempFolder folder;
  Subprocess game({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", (folder / "data").string()});
  PlayUntilStarted(game);
  game.CloseOutput();
  game.Write("state\nframes 100000000\n");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_GT(SavedExitTime(folder / "data"), 0);
}

// A script without line ends, such as a device, ends the run at its first overlong line.
TEST(DicehopExecutable, AnOverlongScriptLineIsABadLine) {
  TempFolder folder;
  std::ofstream(folder / "long.txt") << "frames 1\n" << std::string(100000, 'x');
  const std::pair<std::string, const char*> cases[] = {
      {(folder / "long.txt").string(), "script line 2: the line is longer than 65536 bytes"},
      {"/dev/zero", "script line 1: the line is longer than 65536 bytes"},
  };
  for (const auto& [script, message] : cases) {
    const Outcome outcome = RunToTheEnd(folder, "--script " + script);
    EXPECT_EQ(outcome.code, 2) << script;
    EXPECT_NE(outcome.errors.find(message), std::string::npos) << outcome.errors;
  }
}

TEST(DicehopExecutable, OutputsThatCannotBeWrittenFailTheRun) {
  TempFolder folder;
  std::ofstream(folder / "state.txt") << "frames 3\nstate\n";
  for (const std::string& arguments : {"--state /dev/full --script " + (folder / "state.txt").string(),
                                      std::string("--trace /dev/full --frames 3")}) {
    const Outcome outcome = RunToTheEnd(folder, arguments);
    EXPECT_EQ(outcome.code, 1) << arguments;
    EXPECT_NE(outcome.errors.find("dicehop: cannot write /dev/full: "), std::string::npos) << outcome.errors;
  }
}

// Two games saving into one folder would trample each other's files: the second one says so.
TEST(DicehopExecutable, ASecondGameOnTheSameDataFolderSaysSoAndExitsWithOne) {
  TempFolder folder;
  const std::string dataDir = folder.path().string();
  Subprocess first({DicehopExecutable(), "headless", "--script", "-", "--state", "-", "--data-dir", dataDir});
  first.Write("frames 1\nstate\n");
  ASSERT_FALSE(first.ReadLine().empty());  // set up, so the folder is taken

  const auto runSecond = [&] {
    Subprocess second({"/bin/sh", "-c", "exec \"$0\" headless --frames 1 --data-dir \"$1\" 2>&1", DicehopExecutable(),
                       dataDir});
    const std::string output = second.ReadAll();
    return std::pair{second.Wait(), output};
  };
  const auto [code, output] = runSecond();
  EXPECT_EQ(code, 1);
  EXPECT_THAT(output, HasSubstr("dicehop: data folder " + dataDir + ": another dicehop is using it"));

  first.Write("quit\n");
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(runSecond().first, 0);
}
