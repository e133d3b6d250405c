#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// Dates in the device's own time zone. The zone's rules live with the operating system (or the
// browser), so they are asked here and nowhere else.
class LocalCalendar {
 public:
  // The local date of a Unix time; nullopt when the system cannot represent it.
  static std::optional<std::chrono::year_month_day> DateOf(std::int64_t unixSeconds);
  // The Unix time at which `date` begins locally, the zone's daylight saving rules applied.
  static std::int64_t MidnightOf(std::chrono::year_month_day date);
};

}  // namespace engine
