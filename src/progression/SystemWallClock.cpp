/*
 * Answers WallClock from the machine: the instant from the system clock, dates and midnights from
 * the engine's local calendar.
 */
#include "progression/SystemWallClock.h"

#include "engine/platform/LocalCalendar.h"

std::int64_t SystemWallClock::UnixSeconds() const {
  using namespace std::chrono;
  // The cast drops the fraction, so 12.9 seconds read as 12.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::chrono::year_month_day SystemWallClock::LocalDate(std::int64_t unixSeconds) const {
  using namespace std::chrono;
  return engine::LocalCalendar::DateOf(unixSeconds).value_or(year{1970} / January / 1);
}

std::int64_t SystemWallClock::LocalMidnight(std::chrono::year_month_day date) const {
  return engine::LocalCalendar::MidnightOf(date);
}
