/*
 * Checks the simulate command's CSV, its invariant checker and its option parsing. The fixture's
 * Simulate runs the command and returns the CSV text, which Rows turns into results to count or
 * sum; one test also starts the program itself to compare worker processes with a single one. The
 * checker test drives a simulated game directly and plants events by script, while the last two
 * tests parse options without playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "HeadlessGameTest.h"
#include "Subprocess.h"
#include "app/CommandLine.h"
#include "app/simulate/InvariantChecker.h"
#include "app/simulate/LevelResult.h"
#include "app/simulate/SimulateCommand.h"
#include "app/simulate/SimulatedClock.h"
#include "app/simulate/SimulatedGame.h"
#include "characters/CharacterManager.h"
#include "level/LevelManager.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// `dicehop simulate` on the built-in configuration, in this process or as a program.
class SimulateTest : public HeadlessGameTest {
 protected:
  std::filesystem::path Csv(const std::string& name) const { return DataDir().parent_path() / (name + ".csv"); }

  // A file that can't be opened reads as an empty text, so a missing CSV shows up as a failed
  // comparison or row count.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The CSV it wrote; the exit code must be 0.
  std::string Simulate(std::vector<std::string> args, const std::string& name) {
    args.insert(args.begin(), "simulate");
    // Output file and work folder both carry the run's name, which keeps several runs within one
    // test apart.
    args.insert(args.end(), {"--out", Csv(name).string(), "--work-dir", (DataDir() / name).string()});
    SimulateOptions options = SimulateOptions::Parse(args, 1);
    std::ostringstream out;
    std::ostringstream err;
    // A fatal assertion can't be used in a function that returns a value, so a failed run is
    // recorded and the CSV is still read.
    EXPECT_EQ(SimulateCommand(options, DicehopExecutable(), out, err).Run(), 0) << err.str();
    return Read(Csv(name));
  }

  // Lines that don't parse are left out without a failure, so a test that relies on the number of
  // rows has to check it.
  static std::vector<LevelResult> Rows(const std::string& csv) {
    std::vector<LevelResult> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      if (auto row = LevelResult::FromCsvRow(line)) rows.push_back(*row);
    }
    return rows;
  }

  static long long Wins(const std::vector<LevelResult>& rows) {
    return std::count_if(rows.begin(), rows.end(), [](const LevelResult& r) { return r.result == "win"; });
  }
};

}  // namespace

// The same seed plays the same levels, in one process or spread over worker processes.
TEST_F(SimulateTest, AFixedSeedWritesTheSameCsvEveryRunAndOnAnyNumberOfWorkers) {
  const std::vector<std::string> args{"--players", "3", "--levels", "2", "--seed", "40"};
  std::vector<std::string> oneWorker = args;
  oneWorker.insert(oneWorker.end(), {"--workers", "1"});
  const std::string first = Simulate(oneWorker, "first");
  const std::string again = Simulate(oneWorker, "again");
  EXPECT_EQ(first, again);
  // 3 players times 2 levels make 6 rows, and each level takes the next seed: 40 for the first
  // row, 45 for the last.
  ASSERT_EQ(Rows(first).size(), 6u) << first;
  EXPECT_EQ(Rows(first).front().seed, 40u);
  EXPECT_EQ(Rows(first).back().seed, 45u);

  std::vector<std::string> argv{DicehopExecutable(), "simulate", "--workers", "2", "--out", Csv("workers").string(),
                                "--work-dir", (DataDir() / "workers").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  Subprocess simulate(argv);
  simulate.CloseInput();
  // Output is read to its end before the wait, as a child can block on a full pipe and then never
  // exit.
  simulate.ReadAll();
  ASSERT_EQ(simulate.Wait(), 0);
  EXPECT_EQ(Read(Csv("workers")), first);
}

TEST_F(SimulateTest, TheCarefulPlannerWinsMoreAndLastsLongerThanRandomTaps) {
  const std::vector<std::string> common{"--players", "2", "--levels", "3", "--seed", "7", "--workers", "1"};
  // The model's name also names the run, so the two models write separate files.
  auto with = [&](const char* model) {
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--model", model});
    return Rows(Simulate(args, model));
  };
  const std::vector<LevelResult> careful = with("careful");
  const std::vector<LevelResult> random = with("random");
  auto seconds = [](const std::vector<LevelResult>& rows) {
    return std::accumulate(rows.begin(), rows.end(), 0.0, [](double sum, const LevelResult& r) { return sum + r.seconds(); });
  };
  EXPECT_GE(Wins(careful), 5) << "of 6";
  EXPECT_EQ(Wins(random), 0);
  // Both sides are totals over the same 2 x 3 = 6 levels, so they compare without averaging.
  EXPECT_GT(seconds(careful), 3 * seconds(random));
  for (const LevelResult& r : random) EXPECT_EQ(r.result, "lose") << r.CsvRow();
  for (const LevelResult& r : random) EXPECT_FALSE(r.cause.empty()) << r.CsvRow();
}

// Each case breaks one invariant on purpose through the runner's emit.
TEST_F(SimulateTest, TheInvariantCheckerCatchesAViolationPlantedThroughEmit) {
  struct Case {
    const char* name;
    const char* planted;
    const char* told;
  };
  const Case cases[] = {
      {"nothing planted", "", ""},
      {"a mark for a die not in play", "emit Level.OccupyCell {\"CellId\":FAR,\"CaharacterId\":42}\n",
       "for die 42, which is not in play"},
      {"the player's mark taken away", "emit Level.DeOccupyCell {\"CellId\":HERE}\n", "which the store marks for 0"},
      {"a landing after a loss", "emit Game.PlayerLose\nemit Level.OccupyCell {\"CellId\":FAR,\"CaharacterId\":-1}\n",
       "after the level was over"},
  };
  ASSERT_TRUE(SaveTutorialDone());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvariantChecker checker;
    SimulatedClock clock;
    HeadlessOptions options = WithSeed(5);
    options.dataDir = DataDir().string();
    std::ostringstream err;
    {
      // The game is given a pointer to the checker and takes the clock, options and error stream
      // from outside this block, so all of them are declared earlier and outlive it.
      SimulatedGame game(options, clock, &checker, err);
      game.Open();
      // The player's own table, wherever the level put it, or one at the far end no die has reached.
      std::string planted = c.planted;
      // Cells are known only once the level is open, which is why the cases carry the words HERE
      // and FAR instead of numbers.
      const engine::Vector2Int here = CharacterManager::PlayerPosition();
      for (auto [word, cell] : {std::pair{"HERE", here}, std::pair{"FAR", engine::Vector2Int{LevelManager::MaxIndexInLevel(), 0}}}) {
        // Only the first occurrence is replaced, which is enough as no case uses a word twice.
        // With the player at x 3, y 0, HERE becomes [3,0].
        if (const auto at = planted.find(word); at != std::string::npos) {
          planted.replace(at, std::string(word).size(), fmt::format("[{},{}]", cell.x, cell.y));
        }
      }
      std::istringstream script("frames 5\n" + planted + "frames 2\n");
      game.RunScript(script);
      game.Close();
      // The saved files are checked after the game has closed, so that what closing writes is
      // covered too.
      checker.CheckSavedFiles(DataDir());
    }
    // An empty message marks the control case: an untouched run must report nothing, or the other
    // cases would prove little.
    if (std::string(c.told).empty()) {
      EXPECT_THAT(checker.violations(), IsEmpty());
    } else {
      // This has to be fatal, as front() on an empty list is undefined.
      ASSERT_FALSE(checker.violations().empty());
      EXPECT_THAT(checker.violations().front(), HasSubstr(c.told));
    }
  }
}

TEST(SimulateOptionsTest, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* told;
  };
  // Workers count from 0, so "2/2" is out of range while "0/2" is a valid share that fails only
  // for want of --rows.
  const Case cases[] = {
      {{"--model", "lucky"}, "--model expects random, careful or expert"},
      {{"--players", "0"}, "--players expects a number of at least 1"},
      {{"--reaction"}, "--reaction needs a value"},
      {{"--worker", "2/2", "--rows", "r.csv"}, "--worker expects K below N"},
      {{"--worker", "0/2"}, "--worker K/N and --rows FILE go together"},
      {{"--save", "pp.dat", "--upgrades", "3"}, "--save starts from that file"},
      {{"--fast"}, "unknown option for simulate: --fast"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"simulate"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    try {
      SimulateOptions::Parse(args, 1);
      // Reached only when the parser accepts the line; the failure isn't fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.told;
    } catch (const UsageError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.told));
    }
  }
}

// A worker gets the options it was started with, less its own.
TEST(SimulateOptionsTest, AWorkerIsHandedTheArgumentsAsGiven) {
  const SimulateOptions options = SimulateOptions::Parse(
      {"simulate", "--check", "--players", "6", "--worker", "1/3", "--rows", "r.csv", "--model", "expert"}, 1);
  // The command word, --worker and --rows with their values are gone, and the rest keeps its
  // order.
  EXPECT_THAT(options.given, testing::ElementsAre("--check", "--players", "6", "--model", "expert"));
  // Must hold before the reads through the optional below.
  ASSERT_TRUE(options.worker);
  EXPECT_EQ(options.worker->index, 1);
  EXPECT_EQ(options.worker->of, 3);
  EXPECT_EQ(options.worker->rowsPath, "r.csv");
}
