#pragma once

#include <cstdint>

#include "progression/WallClock.h"

// A player's own clock, in UTC: it stands still between levels and moves with the game time
// played, so offline income and daily counts come out the same on every machine and run.
class SimulatedClock : public WallClock {
 public:
  // 2027-01-04 08:00 UTC: a Monday morning.
  static constexpr std::int64_t kFirstMorning = 1799049600;

  explicit SimulatedClock(std::int64_t unixSeconds = kFirstMorning) : now_(unixSeconds) {}

  std::int64_t UnixSeconds() const override { return now_; }
  std::chrono::year_month_day LocalDate(std::int64_t unixSeconds) const override;
  std::int64_t LocalMidnight(std::chrono::year_month_day date) const override;

  void Advance(double seconds);

 private:
  std::int64_t now_;
  double fraction_ = 0;
};
