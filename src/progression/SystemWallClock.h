#pragma once

#include "progression/WallClock.h"

// The machine's clock and time zone.
class SystemWallClock : public WallClock {
 public:
  std::int64_t UnixSeconds() const override;
  // 1970-01-01 when the platform cannot represent the moment.
  std::chrono::year_month_day LocalDate(std::int64_t unixSeconds) const override;
  // Midnight in the zone's rules of that day (a midnight skipped by a clock change gives the
  // first moment of the day).
  std::int64_t LocalMidnight(std::chrono::year_month_day date) const override;
};
