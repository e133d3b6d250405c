#pragma once

#include <chrono>
#include <cstdint>

#include "progression/WallClock.h"

// A wall clock the test sets, in a zone a fixed offset away from UTC.
class ManualWallClock : public WallClock {
 public:
  static constexpr std::int64_t kDay = 24 * 60 * 60;

  std::int64_t now = 1'750'000'000;  // mid-2025
  std::int64_t utcOffset = 0;        // seconds east of UTC

  std::int64_t UnixSeconds() const override { return now; }

  std::chrono::year_month_day LocalDate(std::int64_t unixSeconds) const override {
    const std::int64_t local = unixSeconds + utcOffset;
    const std::int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    return std::chrono::sys_days{std::chrono::days{days}};
  }

  std::int64_t LocalMidnight(std::chrono::year_month_day date) const override {
    return std::chrono::sys_days{date}.time_since_epoch().count() * kDay - utcOffset;
  }

  void Advance(std::int64_t seconds) { now += seconds; }
};
