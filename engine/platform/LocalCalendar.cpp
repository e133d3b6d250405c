/*
 * Converts between Unix seconds and local calendar dates, leaving the zone rules to the C library.
 * Both directions pass through std::tm, which counts years from 1900 and months from 0, so
 * 2024-03-05 is held as 124, 2, 5.
 */
#include "engine/platform/LocalCalendar.h"

#include <ctime>

namespace engine {

namespace {

bool ToLocal(std::time_t time, std::tm& local) {
#if defined(_WIN32)
  return ::localtime_s(&local, &time) == 0;
#else
  return ::localtime_r(&time, &local) != nullptr;
#endif
}

}  // namespace

std::optional<std::chrono::year_month_day> LocalCalendar::DateOf(std::int64_t unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // The cast back catches a time_t too narrow for the value, which would otherwise yield some
  // unrelated date.
  if (static_cast<std::int64_t>(time) != unixSeconds || !ToLocal(time, local)) return std::nullopt;
  const long long year = 1900LL + local.tm_year;
  // std::chrono::year holds only this range; outside it the stored value is unspecified.
  if (year < -32767 || year > 32767) return std::nullopt;
  return std::chrono::year_month_day{std::chrono::year{static_cast<int>(year)},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::int64_t LocalCalendar::MidnightOf(std::chrono::year_month_day date) {
  std::tm local{};
  local.tm_year = static_cast<int>(date.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  local.tm_isdst = -1;  // let the zone's rules decide
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace engine
