/*
 * Plays the levels of all players and gathers their rows into one sorted CSV with a summary. Run
 * plays one worker's share or acts as the parent, which plays by itself when one worker is enough
 * and otherwise starts copies of the program through the shell. Parent and workers meet in the
 * work folder: the parent counts the lines of the rows files for its progress and reads them back
 * once the workers have ended. Within a process the players follow one another, each with a
 * folder, clock and checker of its own, and a game is kept from level to level for as long as it
 * finds its way on.
 */
#include "app/simulate/SimulateCommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "app/simulate/InvariantChecker.h"
#include "app/simulate/PlayerModel.h"
#include "app/simulate/SimulatedClock.h"
#include "app/simulate/SimulatedGame.h"
#include "app/simulate/SimulationSummary.h"
#include "core/GameSession.h"
#include "data/DataManager.h"
#include "data/ResourceManager.h"
#include "engine/core/Console.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Terminal.h"

namespace {

// Menus, the win or lose screen and the next start, on the player's clock.
constexpr double kSecondsBetweenLevels = 10;
constexpr int kNoGameLog = -1;  // the rows and the checker tell what matters
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr int kProgressBarWidth = 30;

// One argument for the shell std::system hands the command to.
std::string Quoted(const std::string& argument) {
#if defined(_WIN32)
  return "\"" + argument + "\"";
#else
  // Inside single quotes the shell expands nothing. A quote in the argument has to close the
  // string, stand escaped and open it again: it's becomes 'it'\''s'.
  std::string quoted(1, '\'');
  for (char c : argument) {
    if (c == '\'') {
      quoted.append("'\\''");
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('\'');
  return quoted;
#endif
}

// A file its worker has not created yet counts as 0, and a row still without its newline is not
// counted.
long long CountLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
}

// The player's clock stands in for the system's while its games run, however they end.
class ClockInUse {
 public:
  explicit ClockInUse(const WallClock& clock) : before_(WallClock::Use(&clock)) {}
  ClockInUse(const ClockInUse&) = delete;
  ClockInUse& operator=(const ClockInUse&) = delete;
  ~ClockInUse() { WallClock::Use(before_); }

 private:
  const WallClock* before_;
};

}  // namespace

SimulateCommand::SimulateCommand(SimulateOptions options, std::string executable, std::ostream& standardOutput,
                                 std::ostream& standardError)
    : options_(std::move(options)), executable_(std::move(executable)), out_(standardOutput), err_(standardError) {}

int SimulateCommand::Run() {
  // Thousands of levels would bury the progress under the game's notes; errors still show.
  engine::Console::Sink before = engine::Console::SetSink([this](engine::Console::Level level, std::string_view text) {
    if (level == engine::Console::Level::Error) err_ << text << '\n';
  });
  // Stays 1 when an exception cuts the run short. The old sink is put back on that path too,
  // because the one set above points at this object.
  int code = 1;
  try {
    code = options_.worker ? RunWorker() : RunAll();
  } catch (const std::exception& error) {
    err_ << "dicehop: simulate: " << error.what() << '\n';
  }
  engine::Console::SetSink(std::move(before));
  return code;
}

// A violated invariant turns into exit code 1, which the parent's RunWorkers takes as a failed
// worker.
int SimulateCommand::RunWorker() {
  workDir_ = options_.workDir;
  std::ofstream rows(options_.worker->rowsPath, std::ios::app);
  if (!rows) throw std::runtime_error("cannot write " + options_.worker->rowsPath);
  return PlayPlayers(options_.worker->index, options_.worker->of, rows) ? 0 : 1;
}

int SimulateCommand::RunAll() {
  // A folder made up here is deleted after the rows are read; one given with --work-dir stays.
  const bool temporary = options_.workDir.empty();
  workDir_ = temporary ? std::filesystem::temp_directory_path() / fmt::format("dicehop-simulate-{}", std::random_device{}())
                       : std::filesystem::path(options_.workDir);
  std::filesystem::create_directories(workDir_);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // More workers than players would have nothing to play: 3 players on 8 cores make 3 workers.
  const int count = std::min(options_.players, options_.workers > 0 ? options_.workers : cores);
  std::vector<std::filesystem::path> rowsFiles;
  for (int i = 0; i < count; ++i) {
    rowsFiles.push_back(workDir_ / fmt::format("rows-{}.csv", i));
    // Workers append, so rows left in a reused --work-dir would be counted and read as this run's.
    std::filesystem::remove(rowsFiles.back());
  }
  const auto started = std::chrono::steady_clock::now();
  bool clean = true;
  if (count == 1) {
    std::ofstream rows(rowsFiles[0]);
    clean = PlayPlayers(0, 1, rows);
  } else {
    clean = RunWorkers(count, rowsFiles);
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::vector<LevelResult> results;
  for (const std::filesystem::path& file : rowsFiles) {
    std::ifstream in(file);
    for (std::string row; std::getline(in, row);) {
      // A line that can't be read back, such as one cut off when a worker died, is left out and
      // shows below as a missing level.
      if (auto result = LevelResult::FromCsvRow(row)) results.push_back(*result);
    }
  }
  // Players are dealt out in turn, so with 2 workers the first file holds players 0, 2, 4 and the
  // second 1, 3, 5. Sorting by player and game makes the CSV's order independent of the number of
  // workers.
  std::sort(results.begin(), results.end(),
            [](const LevelResult& a, const LevelResult& b) { return std::pair{a.player, a.game} < std::pair{b.player, b.game}; });
  if (temporary) std::filesystem::remove_all(workDir_);
  const bool written = WriteCsv(results);
  // When the CSV takes standard output, the summary moves to standard error to keep the two apart.
  SimulationSummary(results).Write(options_.outPath == "-" ? err_ : out_, elapsed, count);
  const long long expected = static_cast<long long>(options_.players) * options_.levels;
  // 8 players with 10 levels must give 80 rows. The CSV and the summary of what was played are
  // written before this check, so a partial run still leaves its results.
  if (static_cast<long long>(results.size()) != expected) {
    err_ << fmt::format("dicehop: simulate: {} of {} levels were played\n", results.size(), expected);
    return 1;
  }
  return clean && written ? 0 : 1;
}

bool SimulateCommand::PlayPlayers(int index, int of, std::ostream& rows) {
  bool clean = true;
  // Steps through every of-th player: index 1 of 3 with 8 players plays 1, 4 and 7. The call
  // stands before the &&, so a violation in one player does not skip those after it.
  for (int player = index; player < options_.players; player += of) clean = PlayPlayer(player, rows) && clean;
  return clean;
}

bool SimulateCommand::PlayPlayer(int player, std::ostream& rows) {
  const std::filesystem::path folder = workDir_ / fmt::format("player-{}", player);
  // A reused work folder may still hold this player's old save, and copy_file refuses to overwrite
  // an existing file.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  WriteStartingSave(options_, folder);
  SimulatedClock clock;
  // Declared after the clock and before the game: on the way out, also by an exception, the game
  // goes first, then the former clock returns, and only then is this clock destroyed.
  const ClockInUse inUse(clock);
  InvariantChecker checker;
  InvariantChecker* watching = options_.check ? &checker : nullptr;
  std::unique_ptr<SimulatedGame> game;
  // The order matters: the game closes before its files are checked, and it is gone before the
  // clock moves on by the pause between levels.
  auto close = [&] {
    game->Close();
    if (watching) checker.CheckSavedFiles(folder);
    game.reset();
    clock.Advance(kSecondsBetweenLevels);
  };
  // The checker keeps its violations for the player's whole run; this counts those already
  // printed, so each is told once.
  std::size_t told = 0;
  bool clean = true;
  auto tell = [&](std::uint64_t seed, int level) {
    for (; told < checker.violations().size(); ++told) {
      err_ << fmt::format("dicehop: simulate: seed {} (player {}, level {}): {}\n", seed, player, level,
                          checker.violations()[told]);
      clean = false;
    }
  };
  for (int level = 0; level < options_.levels; ++level) {
    // Each level gets its own seed, whichever worker plays it: from --seed 1 with 10 levels a
    // player, player 2's level 3 gets 1 + 20 + 3 = 24.
    const std::uint64_t seed = options_.seed +
                               static_cast<std::uint64_t>(player) * static_cast<std::uint64_t>(options_.levels) +
                               static_cast<std::uint64_t>(level);
    // A level that timed out, or a screen that leads nowhere, ends the game here. A new one then
    // opens on the same folder, so the player carries on from its saved files.
    if (game && !game->ToNextLevel(seed)) close();
    // Violations since the last call belong to the previous level and its seed. At level 0 no game
    // has run yet.
    tell(seed - 1, level - 1);  // found on the way from the level before
    if (!game) {
      HeadlessOptions headless;
      headless.seed = seed;
      headless.dataDir = folder.string();
      headless.configPath = options_.configPath;
      headless.logLevel = kNoGameLog;
      game = std::make_unique<SimulatedGame>(headless, clock, watching, err_);
      game->Open();
    }
    // A new model for each level keeps its random choices dependent on that level's seed alone,
    // not on the levels before.
    std::unique_ptr<PlayerModel> model = PlayerModel::Make(options_, seed);
    LevelResult result = game->PlayLevel(*model, options_.levelSecondsLimit);
    result.seed = seed;
    result.player = player;
    result.game = level;
    result.model = options_.model;
    // The last level closes the game before the violations are told, so those found while closing
    // or in the saved files still count.
    if (level + 1 == options_.levels) close();
    tell(seed, level);
    // Flushed row by row, because the parent counts lines while the worker plays, and finished
    // rows outlive a crash.
    rows << result.CsvRow() << '\n' << std::flush;
    if (!options_.worker) {
      // Players run in order here, so the count follows from the position: player 2 after level 3
      // of 10 has 24 done. An elapsed time of 0 leaves out the rate.
      ShowProgress(static_cast<long long>(player) * options_.levels + level + 1,
                   static_cast<long long>(options_.players) * options_.levels, 0, false);
    }
  }
  return clean;
}

void SimulateCommand::WriteStartingSave(const SimulateOptions& options, const std::filesystem::path& folder) {
  if (options.savePath.empty()) {
    MakeFreshSave(options, folder);
    return;
  }
  // Whatever the given file is called, the copy takes the name the DataManager uses.
  std::filesystem::copy_file(options.savePath, folder / std::string(DataManager::kPlayerPrefsFile));
}

// Lets the DataManager load from the folder, changes the player data in place through a reference
// and saves it. The options are applied after loading, which is also when the number of locations
// is known.
void SimulateCommand::MakeFreshSave(const SimulateOptions& options, const std::filesystem::path& folder) {
  GameSession session;
  engine::Platform platform(folder);
  std::optional<std::filesystem::path> config;
  if (!options.configPath.empty()) config = options.configPath;
  DataManager::Configure({folder, platform.deviceIdentifier(), config});
  DataManager::EnsureLoaded();
  ResourceManager::Init();
  const BaseDataObject& base = DataManager::BaseData();
  PlayerPrefsDataObject& player = DataManager::PlayerData();
  // The models play levels, not the tutorial's check points.
  player.TutorialStage = static_cast<int>(base.TutorialStageData.size());
  if (options.location) {
    if (static_cast<std::size_t>(*options.location) >= base.Locations.size()) {
      throw std::runtime_error(fmt::format("--location {}: the configuration has {} locations", *options.location,
                                           base.Locations.size()));
    }
    // The index and the location it names are set together so the save does not contradict itself.
    player.CurrentLocationIndex = *options.location;
    player.CurrentLocation = base.Locations[static_cast<std::size_t>(*options.location)];
  }
  if (options.upgrades) std::fill(player.UpgradeLevels.begin(), player.UpgradeLevels.end(), *options.upgrades);
  if (options.crystals) ResourceManager::AddResourceByType(ResourceManager::ResourceType::MONEY, *options.crystals, false);
  if (!DataManager::SavePlayerData()) throw std::runtime_error("cannot write the starting save in " + folder.string());
}

// Starts one waiting thread for each worker process. The threads hold references to this
// function's locals, so all of them must be joined before it returns.
bool SimulateCommand::RunWorkers(int count, const std::vector<std::filesystem::path>& rowsFiles) {
  std::atomic<int> running = count;
  std::atomic<bool> failed = false;
  std::vector<std::thread> waiters;
  for (int i = 0; i < count; ++i) {
    waiters.emplace_back([this, i, count, &rowsFiles, &running, &failed] {
      // The game runs in the worker process; this thread only waits for it.
      if (std::system(WorkerCommand(i, count, rowsFiles[static_cast<std::size_t>(i)]).c_str()) != 0) failed = true;
      --running;
    });
  }
  const long long total = static_cast<long long>(options_.players) * options_.levels;
  const auto started = std::chrono::steady_clock::now();
  while (running > 0) {
    std::this_thread::sleep_for(kProgressInterval);
    long long done = 0;
    for (const std::filesystem::path& file : rowsFiles) done += CountLines(file);
    ShowProgress(done, total, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), false);
  }
  // The counter reaches 0 while a thread may still be finishing, and destroying a std::thread that
  // was not joined ends the program.
  for (std::thread& waiter : waiters) waiter.join();
  long long done = 0;
  // Counted once more, since rows can arrive between the loop's last count and the end of the
  // workers.
  for (const std::filesystem::path& file : rowsFiles) done += CountLines(file);
  ShowProgress(done, total, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), true);
  return !failed;
}

// Repeats the user's own arguments and then adds the worker's. If --work-dir comes twice the later
// one wins in Parse, so the workers use the parent's folder even when it is a temporary one.
std::string SimulateCommand::WorkerCommand(int index, int count, const std::filesystem::path& rowsFile) const {
  std::string command = fmt::format("{} simulate", Quoted(executable_));
  for (const std::string& argument : options_.given) fmt::format_to(std::back_inserter(command), " {}", Quoted(argument));
  command += fmt::format(" --worker {}/{} --rows {} --work-dir {}", index, count, Quoted(rowsFile.string()),
                         Quoted(workDir_.string()));
  return command;
}

void SimulateCommand::ShowProgress(long long done, long long total, double elapsedSeconds, bool last) {
  const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
  const std::string rate = elapsedSeconds > 0 ? fmt::format(", {:.1f} levels/s", static_cast<double>(done) / elapsedSeconds) : "";
  if (engine::StandardErrorIsTerminal()) {
    // The carriage return redraws the same line: 40 of 80 levels fill 15 of the 30 places.
    const int filled = static_cast<int>(share * kProgressBarWidth);
    err_ << fmt::format("\r[{}{}] {}/{} levels{}", std::string(static_cast<std::size_t>(filled), '#'),
                        std::string(static_cast<std::size_t>(kProgressBarWidth - filled), '.'), done, total, rate)
         << (last || done == total ? "\n" : "") << std::flush;
    return;
  }
  const int tenth = static_cast<int>(share * 10);
  // Without a terminal a line is printed when the tenth changes: 20 of 80 levels is tenth 2, and
  // 21 to 23 print nothing more.
  if (tenth == progressShown_ && !last) return;
  // The closing call repeats a tenth only if the run fell short: 80 of 80 has been shown already,
  // but ending at 75 of 80 is said again.
  if (tenth == progressShown_ && last && done == total) return;
  progressShown_ = tenth;
  err_ << fmt::format("simulate: {}/{} levels{}\n", done, total, rate) << std::flush;
}

bool SimulateCommand::WriteCsv(const std::vector<LevelResult>& results) const {
  std::ofstream file;
  std::ostream* csv = &out_;
  if (options_.outPath != "-") {
    file.open(options_.outPath);
    csv = &file;
  }
  *csv << LevelResult::CsvHeader() << '\n';
  for (const LevelResult& result : results) *csv << result.CsvRow() << '\n';
  csv->flush();
  // A file that did not open leaves the stream failed and the writes without effect, so this one
  // check after the flush covers opening and writing.
  if (!*csv) {
    err_ << "dicehop: simulate: cannot write " << options_.outPath << '\n';
    return false;
  }
  return true;
}
