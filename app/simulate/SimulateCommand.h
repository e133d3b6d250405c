#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/simulate/LevelResult.h"
#include "app/simulate/SimulateOptions.h"

// `dicehop simulate`: the players shared out among worker processes (each a `dicehop simulate
// --worker K/N` playing its players one after another: the game keeps one session a process),
// their rows gathered into one CSV in player order, and a summary.
class SimulateCommand {
 public:
  // `executable`: how to start this program again, for the workers.
  SimulateCommand(SimulateOptions options, std::string executable, std::ostream& standardOutput,
                  std::ostream& standardError);

  // 0 done; 1 a level could not be played, an output could not be written or an invariant failed.
  int Run();

  // The save every player starts from, as the options shape it, in `folder`; throws
  // std::exception when it cannot be made.
  static void WriteStartingSave(const SimulateOptions& options, const std::filesystem::path& folder);

 private:
  int RunWorker();
  int RunAll();
  // Plays the players p with p % of == index, each row written to `rows` as soon as it is made.
  // Returns false when an invariant failed.
  bool PlayPlayers(int index, int of, std::ostream& rows);
  bool PlayPlayer(int player, std::ostream& rows);
  static void MakeFreshSave(const SimulateOptions& options, const std::filesystem::path& folder);
  // Runs the workers while counting their rows for the progress line; false when one failed.
  bool RunWorkers(int count, const std::vector<std::filesystem::path>& rowsFiles);
  std::string WorkerCommand(int index, int count, const std::filesystem::path& rowsFile) const;
  void ShowProgress(long long done, long long total, double elapsedSeconds, bool last);
  bool WriteCsv(const std::vector<LevelResult>& results) const;

  SimulateOptions options_;
  std::string executable_;
  std::ostream& out_;
  std::ostream& err_;
  std::filesystem::path workDir_;
  int progressShown_ = -1;  // the last tenth shown on a plain progress line
};
