/*
 * Reads the system clock and converts between Unix seconds and calendar dates in the machine's
 * local time zone.
 */
#include "progression/SystemWallClock.h"

#include <ctime>

std::int64_t SystemWallClock::UnixSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::chrono::year_month_day SystemWallClock::LocalDate(std::int64_t unixSeconds) const {
  using namespace std::chrono;
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time that cannot be converted yields 1 January 1970.
  if (::localtime_r(&time, &local) == nullptr) return year{1970} / January / 1;
  // tm counts years from 1900 and months from 0: 124, 1, 29 becomes 29 February 2024.
  return year{1900 + local.tm_year} / month{static_cast<unsigned>(local.tm_mon + 1)} /
         day{static_cast<unsigned>(local.tm_mday)};
}

std::int64_t SystemWallClock::LocalMidnight(std::chrono::year_month_day date) const {
  // Zeroed hours, minutes and seconds make the result midnight.
  std::tm local{};
  local.tm_year = static_cast<int>(date.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  local.tm_isdst = -1;  // let the zone's rules decide
  return static_cast<std::int64_t>(std::mktime(&local));
}
