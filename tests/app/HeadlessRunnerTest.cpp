/*
 * Plays short scripts through HeadlessRunner inside the test process and checks the exit code, the
 * snapshots, the trace file and the error text. The fixture gives each test a random folder, and
 * its Run and RunOptions helpers append to the shared out_ and err_ streams, so tests that loop
 * over cases clear what they check first. The codes expected here are 0 for a finished script, 1
 * for an output that cannot be written and 2 for a script that is bad or unreadable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessRunner.h"

namespace {

std::vector<nlohmann::json> ReadJsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  // A malformed line makes parse throw, so the helper also checks that each line is a complete
  // JSON value.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<nlohmann::json> ReadJsonLinesFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  // If the file is missing nothing is copied and the result is empty, which the callers' size
  // checks then catch.
  text << in.rdbuf();
  return ReadJsonLines(text.str());
}

// Runs a script in-process with its own data folder; standard output and error are kept.
class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dicehop-runner-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Overwrites the script path and data folder in its own copy of the options; trace, state and
  // seed stay as the caller set them. Repeated calls within one test share a data folder, so a
  // later run may find what an earlier one saved.
  int Run(const std::string& script, HeadlessOptions options = {}) {
    std::istringstream in(script);
    options.scriptPath = "-";
    options.dataDir = (folder_ / "data").string();
    HeadlessRunner runner(options, in, out_, err_);
    return runner.Run();
  }

  // The options as given, with nothing on standard input.
  int RunOptions(HeadlessOptions options) {
    // Unlike Run, this leaves scriptPath alone, so a test can point it at a file.
    std::istringstream in;
    options.dataDir = (folder_ / "data").string();
    return HeadlessRunner(options, in, out_, err_).Run();
  }

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace

TEST_F(HeadlessRunnerTest, StateSnapshotsCountFramesAndGameTime) {
  HeadlessOptions options;
  options.statePath = "-";
  // Frames add up across the script: 0 at the start, 3 after "frames 3", 33 after "wait 1", and 35
  // after the tap.
  ASSERT_EQ(Run("state\nframes 3\nstate\nwait 1\nstate\ntap left\nstate\n", options), 0) << err_.str();
  auto states = ReadJsonLines(out_.str());
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["frame"], 0);
  EXPECT_EQ(states[1]["frame"], 3);
  EXPECT_EQ(states[2]["frame"], 33);  // one second is 30 frames
  // 33 frames at 30 a second make 1.1 seconds; the tolerance absorbs floating-point rounding.
  EXPECT_NEAR(states[2]["time"].get<double>(), 1.1, 1e-5);
  EXPECT_EQ(states[3]["frame"], 35);  // a tap takes the frame it begins in and the one it ends in
}

TEST_F(HeadlessRunnerTest, TraceHasEveryEmitWithItsPayload) {
  HeadlessOptions options;
  options.tracePath = (folder_ / "trace.jsonl").string();
  const std::string script =
      "emit Game.Play\n"
      "frames 2\n"
      "emit InputManager.InputBlock true\n"
      "emit Input.Left -5\n"
      "emit Game.LoadingProgress 0.5\n"
      "emit Level.DestroyTable [3,4]\n"
      "emit BotAI.NextTable [[3,4],2]\n";
  ASSERT_EQ(Run(script, options), 0) << err_.str();
  // The game's own start-up traffic runs in between; only the script's events are checked here.
  const std::vector<std::string> emitted = {"Game.Play",           "InputManager.InputBlock", "Input.Left",
                                            "Game.LoadingProgress", "Level.DestroyTable",      "BotAI.NextTable"};
  // Filtering is by name alone, so the count of six also requires that the game emits none of
  // these events itself during the run.
  std::vector<nlohmann::json> trace;
  for (auto& line : ReadJsonLinesFile(options.tracePath)) {
    const auto event = line["event"].get<std::string>();
    if (std::find(emitted.begin(), emitted.end(), event) != emitted.end()) trace.push_back(line);
  }
  ASSERT_EQ(trace.size(), 6u);
  // Emitted before any frame has run, hence frame 0 and time 0; the later emits all come after
  // "frames 2". An event without an argument is traced with a null payload.
  EXPECT_EQ(trace[0], nlohmann::json::parse(R"({"frame":0,"time":0.0,"event":"Game.Play","payload":null})"));
  EXPECT_EQ(trace[1]["frame"], 2);
  EXPECT_EQ(trace[1]["event"], "InputManager.InputBlock");
  EXPECT_EQ(trace[1]["payload"], true);
  EXPECT_EQ(trace[2]["payload"], -5);
  EXPECT_FLOAT_EQ(trace[3]["payload"].get<float>(), 0.5f);
  EXPECT_EQ(trace[4]["payload"], nlohmann::json::parse("[3,4]"));
  EXPECT_EQ(trace[5]["payload"], nlohmann::json::parse("[[3,4],2]"));
}

TEST_F(HeadlessRunnerTest, EmitBuildsTheRecordTheEventCarries) {
  HeadlessOptions options;
  options.tracePath = (folder_ / "trace.jsonl").string();
  // The line end is a separate ordinary literal because a raw string would keep the backslash and
  // the n as two characters.
  const std::string script =
      R"(emit Level.OccupyCell {"CellId":[4,2],"CaharacterId":-1})" "\n"
      R"(emit AD.Watch {"ADType":2,"GEMPMess":{"_eventComplete":"Upgrade.CollectOfflineIncome","_eventFail":"Game.TryAgain","_messageComplete":{"Ratio":3}}})" "\n"
      R"(emit AD.EventFreeResourceAD {"Resource":{"Type":1,"Count":25}})" "\n";
  ASSERT_EQ(Run(script, options), 0) << err_.str();
  // The script's own emissions; the listeners answer with events of their own in between.
  std::vector<nlohmann::json> trace;
  for (auto& entry : ReadJsonLinesFile(options.tracePath)) {
    const std::string event = entry["event"];
    if (event == "Level.OccupyCell" || event == "AD.Watch" || event == "AD.EventFreeResourceAD") trace.push_back(entry);
  }
  ASSERT_EQ(trace.size(), 3u);
  // Compared whole, so an extra or missing field in the trace fails too. The AD.Watch record is
  // checked field by field instead, as its trace also carries _isSend, which the script did not
  // give.
  EXPECT_EQ(trace[0]["payload"], nlohmann::json::parse(R"({"CellId":[4,2],"CaharacterId":-1})"));
  const auto& request = trace[1]["payload"];
  EXPECT_EQ(request["ADType"], 2);
  EXPECT_EQ(request["GEMPMess"]["_eventComplete"], "Upgrade.CollectOfflineIncome");
  EXPECT_EQ(request["GEMPMess"]["_eventFail"], "Game.TryAgain");
  EXPECT_EQ(request["GEMPMess"]["_messageComplete"], nlohmann::json::parse(R"({"Ratio":3})"));
  EXPECT_EQ(request["GEMPMess"]["_isSend"], false);
  EXPECT_EQ(trace[2]["payload"]["Resource"]["Count"], 25);
}

TEST_F(HeadlessRunnerTest, ABadLineStopsTheRunWithItsNumberAndReason) {
  HeadlessOptions options;
  options.statePath = "-";
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"state\nfly away\nstate\n", "script line 2: unknown command \"fly\""},
      {"state\n\n# comment\nemit Game.Nope\n", "script line 4: unknown event \"Game.Nope\""},
      {"state\npress PlayButton\n", "script line 2: no object named \"PlayButton\""},
      {"state\nswipe Menu left\n", "script line 2: no active object named \"Menu\" takes drags"},
      {"state\nemit Game.Play {\"x\":1}\n", "script line 2: Game.Play carries no message record"},
      {"state\nemit Level.OccupyCell {\"CellID\":[1,2]}\n", "unknown field \"CellID\""},
      {"state\nemit Level.OccupyCell {\"CellId\":\"here\"}\n", "script line 2: the Level.OccupyCell record cannot be read"},
      {"state\nemit Input.Left 4294967296\n", "script line 2: the integer payload does not fit in 32 bits"},
      {"state\nemit AD.Watch {\"GEMPMess\":{\"_eventComplete\":\"Game.Nope\"}}\n", "unknown event"},
  };
  for (const Case& c : cases) {
    // The streams keep text from the previous case; without clearing, an old message or snapshot
    // would be counted again.
    out_.str("");
    err_.str("");
    EXPECT_EQ(Run(c.script, options), 2) << c.script;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_EQ(ReadJsonLines(out_.str()).size(), 1u) << "lines before the bad one ran, none after";
  }
}

TEST_F(HeadlessRunnerTest, QuitEndsTheScript) {
  HeadlessOptions options;
  options.statePath = "-";
  EXPECT_EQ(Run("state\nquit\nstate\n", options), 0);
  EXPECT_EQ(ReadJsonLines(out_.str()).size(), 1u);
}

TEST_F(HeadlessRunnerTest, FilesThatCannotBeWrittenFailTheSetUp) {
  HeadlessOptions options;
  // The "missing" folder is never created, so the trace file cannot be opened.
  options.tracePath = (folder_ / "missing" / "trace.jsonl").string();
  EXPECT_EQ(Run("frames 1\n", options), 1);
  EXPECT_NE(err_.str().find("cannot write"), std::string::npos) << err_.str();
}

TEST_F(HeadlessRunnerTest, AScriptThatCannotBeReadStopsTheRunBeforeTheDataFolderIsMade) {
  // A folder exists as a path but holds no script, so it gets a message of its own.
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {folder_, "it is a folder"},
      {folder_ / "missing.txt", "cannot read script"},
  };
  for (const auto& [script, message] : cases) {
    err_.str("");
    HeadlessOptions options;
    options.scriptPath = script.string();
    // Run would replace scriptPath with standard input and the case would never be tried.
    EXPECT_EQ(RunOptions(options), 2) << script;
    EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data")) << script;
  }
}

// The second game in the process starts from nothing the first left: played the same way from a
// fresh folder, it shows the same states.
TEST_F(HeadlessRunnerTest, ASecondGameInOneProcessPlaysLikeTheFirst) {
  const std::string script = "wait 4\nstate\ntap left\nwait 1\ntap right\nwait 1\nstate\nwait 3\nstate\n";
  std::vector<std::string> runs;
  for (const char* folder : {"first", "second"}) {
    HeadlessOptions options;
    options.statePath = "-";
    // A fixed seed makes both games draw the same levels; otherwise their states could differ
    // without anything having leaked between them.
    options.seed = 11;
    // Separate data folders keep the second game from loading the first one's save. This is why
    // the runner is built here and not through Run, which uses one folder for all calls.
    options.dataDir = (folder_ / folder).string();
    std::istringstream in(script);
    options.scriptPath = "-";
    out_.str("");
    ASSERT_EQ(HeadlessRunner(options, in, out_, err_).Run(), 0) << err_.str();
    runs.push_back(out_.str());
  }
  // Guards the comparison below, since two empty outputs would also be equal.
  ASSERT_EQ(ReadJsonLines(runs[0]).size(), 3u);
  EXPECT_EQ(runs[0], runs[1]);
}
