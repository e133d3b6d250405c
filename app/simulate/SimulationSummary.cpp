/*
 * Turns a batch of finished level results into a short text report, changing none of them. Write
 * prints the totals and the speed, then the sections for win rates, durations and causes of death,
 * each going through the results anew. Percent and Median give 0 when there is nothing to count,
 * so an empty batch still prints.
 */
#include "app/simulate/SimulationSummary.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include <fmt/format.h>

namespace {

double Percent(long long part, long long whole) { return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0; }

// Sorts its own copy, so the caller's order stays. An even count gives the mean of the middle two:
// 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void SimulationSummary::Write(std::ostream& out, double elapsedSeconds, int workers) const {
  const auto won = std::count_if(results_.begin(), results_.end(), [](const LevelResult& r) { return r.result == "win"; });
  const auto lost = std::count_if(results_.begin(), results_.end(), [](const LevelResult& r) { return r.result == "lose"; });
  const auto total = static_cast<long long>(results_.size());
  out << fmt::format("{} levels in {:.1f} s on {} worker{} ({:.1f} levels/s)\n", total, elapsedSeconds, workers,
                     workers == 1 ? "" : "s", elapsedSeconds > 0 ? static_cast<double>(total) / elapsedSeconds : 0);
  // Given up is the remainder, so a result other than win or lose is counted there too.
  out << fmt::format("won {} ({:.1f}%), lost {}, given up {}\n", won, Percent(won, total), lost, total - won - lost);
  WriteWinRates(out);
  WriteDurations(out);
  WriteCauses(out);
}

void SimulationSummary::WriteWinRates(std::ostream& out) const {
  std::map<int, std::pair<long long, long long>> bands;  // first level of the band -> won, played
  for (const LevelResult& r : results_) {
    // Integer division finds the band's first level: with five to a band, level 7 gives 6 / 5 * 5
    // + 1 = 6, so band 6-10, while level 5 stays in 1-5.
    auto& [won, played] = bands[(r.level - 1) / kLevelsPerBand * kLevelsPerBand + 1];
    won += r.result == "win";
    ++played;
  }
  out << "win rate by level number:\n";
  for (const auto& [first, counts] : bands) {
    out << fmt::format("  {:>3}-{:<3} {:5.1f}% of {}\n", first, first + kLevelsPerBand - 1,
                       Percent(counts.first, counts.second), counts.second);
  }
}

void SimulationSummary::WriteDurations(std::ostream& out) const {
  std::vector<double> won;
  std::vector<double> lost;
  for (const LevelResult& r : results_) {
    if (r.kind != "Standart") continue;
    if (r.result == "win") won.push_back(r.seconds());
    if (r.result == "lose") lost.push_back(r.seconds());
  }
  out << fmt::format("standard levels: won in {:.1f} s, lost after {:.1f} s (medians)\n", Median(won), Median(lost));
}

void SimulationSummary::WriteCauses(std::ostream& out) const {
  std::map<std::string, long long> causes;
  long long deaths = 0;
  long long unavoidable = 0;
  for (const LevelResult& r : results_) {
    if (r.result != "lose") continue;
    ++deaths;
    // A loss with no cause still gets a row, so the rows add up to the deaths.
    ++causes[r.cause.empty() ? "unknown" : r.cause];
    unavoidable += r.Unavoidable();
  }
  out << "causes of death:\n";
  for (const auto& [cause, count] : causes) out << fmt::format("  {:<32} {}\n", cause, count);
  out << fmt::format("deaths the player could not have avoided: {} of {} ({:.1f}%)\n", unavoidable, deaths,
                     Percent(unavoidable, deaths));
}
