#pragma once

#include <iosfwd>
#include <vector>

#include "app/simulate/LevelResult.h"

// What a designer reads first: win rates by level number, how long won levels last, what the
// players died of and how many deaths they could not have avoided.
class SimulationSummary {
 public:
  static constexpr int kLevelsPerBand = 5;

  explicit SimulationSummary(const std::vector<LevelResult>& results) : results_(results) {}

  void Write(std::ostream& out, double elapsedSeconds, int workers) const;

 private:
  void WriteWinRates(std::ostream& out) const;
  void WriteDurations(std::ostream& out) const;
  void WriteCauses(std::ostream& out) const;

  const std::vector<LevelResult>& results_;
};
