#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/CommandLine.h"
#include "core/GameSession.h"
#include "data/TableType.h"

struct BaseDataObject;
struct LevelData;

// `dicehop level`: one level generated as the game generates it, every line of it, so that
// designers can look at a level and anyone can reproduce one from its seed.
class LevelCommand {
 public:
  LevelCommand(LevelOptions options, std::ostream& standardOutput, std::ostream& standardError);

  // Returns the exit code: 0 done, 1 the output (or the picture) could not be written, 2 a bad
  // configuration.
  int Run();

 private:
  struct PrintedLine {
    int x = 0;
    std::vector<TableType> cells;
    std::vector<int> slider;  // SliderCellCount of each cell
  };

  BaseDataObject LoadConfiguration() const;
  void Generate(const BaseDataObject& config, const LevelData& levelData);
  void Record(int x);
  nlohmann::ordered_json ToJson(const BaseDataObject& config) const;
  void PrintText(const BaseDataObject& config, const LevelData& levelData) const;
  void WritePng(const BaseDataObject& config) const;
  std::string Legend(const LevelData& levelData) const;
  std::string Row(const PrintedLine& line, const BaseDataObject& config) const;

  LevelOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::uint64_t seed_ = 0;
  std::vector<PrintedLine> lines_;
  // The level store and the generator's state of this one run.
  GameSession session_;
};
