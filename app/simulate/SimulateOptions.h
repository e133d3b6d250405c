#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `dicehop simulate`: many players, each playing levels one after another from a starting save.
struct SimulateOptions {
  int players = 8;
  int levels = 10;                   // per player
  std::string model = "careful";     // random, careful or expert
  std::optional<float> reaction;     // seconds; unset: the model's own
  std::optional<int> lookAhead;      // hops; unset: the model's own
  std::uint64_t seed = 1;
  std::string configPath;            // empty: the built-in configuration
  std::string savePath;              // a "pp.dat" to start every player from; empty: a fresh save
  std::optional<int> location;       // the location index a fresh save starts in
  std::optional<int> upgrades;       // every upgrade bought up to this level
  std::optional<int> crystals;       // the fresh save's balance
  int workers = 0;                   // processes; 0: one per core
  std::string outPath = "simulate.csv";
  std::string workDir;               // the players' data folders; empty: a fresh temporary folder
  bool check = false;                // verify the invariants after every frame
  float levelSecondsLimit = 300;     // game time before a level counts as given up

  // Set for a worker process the command started: it plays the players p with p % of == index
  // and writes their rows to rowsPath.
  struct Worker {
    int index = 0;
    int of = 1;
    std::string rowsPath;
  };
  std::optional<Worker> worker;
  std::vector<std::string> given;  // the arguments as parsed, handed on to the workers


  // The arguments after "simulate"; throws UsageError.
  static SimulateOptions Parse(const std::vector<std::string>& args, std::size_t first);
  static const char* HelpText();
};
