#pragma once

#include <string>

// Speed goals stated as ratios of benchmark medians. Bench files declare their goals at
// static-initialisation time; Run() runs every benchmark with repetitions, then prints each
// ratio next to its goal with PASS or MISS. The exit code is 1 when a goal is missed.
class RatioReport {
 public:
  // The candidate's median takes at most `limit` times the baseline's.
  static bool AtMost(std::string candidate, std::string baseline, double limit);
  // The candidate is at least `factor` times faster than the rival.
  static bool AtLeastFaster(std::string candidate, std::string rival, double factor);

  static int Run(int argc, char** argv);
};
