/*
 * Adds up game time into whole seconds and takes UTC for local time, so dates and midnights do not
 * depend on the machine's time zone.
 */
#include "app/simulate/SimulatedClock.h"

#include <chrono>
#include <cmath>

std::chrono::year_month_day SimulatedClock::LocalDate(std::int64_t unixSeconds) const {
  using namespace std::chrono;
  return year_month_day{floor<days>(sys_seconds{seconds{unixSeconds}})};
}

std::int64_t SimulatedClock::LocalMidnight(std::chrono::year_month_day date) const {
  using namespace std::chrono;
  return duration_cast<seconds>(sys_days{date}.time_since_epoch()).count();
}

void SimulatedClock::Advance(double seconds) {
  // Carries the part below a second: 0.75 and then 0.5 make 1.25, which moves the clock by 1 and
  // keeps 0.25.
  fraction_ += seconds;
  const double whole = std::floor(fraction_);
  now_ += static_cast<std::int64_t>(whole);
  fraction_ -= whole;
}
