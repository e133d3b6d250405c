#pragma once

#include <chrono>
#include <cstdint>

// The calendar and the wall time the progression reads: offline income and day streaks. Game
// time (scene frames) is a different clock. One clock serves the process; tests put their own in.
class WallClock {
 public:
  virtual ~WallClock() = default;

  // Whole seconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UnixSeconds() const = 0;
  // The local calendar date at that moment.
  virtual std::chrono::year_month_day LocalDate(std::int64_t unixSeconds) const = 0;
  // Unix seconds of the local midnight that starts `date`.
  virtual std::int64_t LocalMidnight(std::chrono::year_month_day date) const = 0;

  std::chrono::year_month_day Today() const { return LocalDate(UnixSeconds()); }

  // The system clock unless another was put in; the caller keeps `clock` alive while it is used.
  static const WallClock& Current();
  // nullptr: back to the system clock. Returns the clock used before.
  static const WallClock* Use(const WallClock* clock);

 protected:
  WallClock() = default;
  WallClock(const WallClock&) = default;
  WallClock& operator=(const WallClock&) = default;
};
