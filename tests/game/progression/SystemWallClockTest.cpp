#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "progression/SystemWallClock.h"

namespace {

using namespace std::chrono;

// Each test runs in its own process, so the zone can be set here. A POSIX rule needs no zone files.
class SystemWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "XST-5:30", 1);  // five and a half hours east of UTC
    ::tzset();
  }
};

TEST_F(SystemWallClockTest, DatesAndMidnightsFollowTheLocalZone) {
  const SystemWallClock clock;
  constexpr std::int64_t kLateEvening = 1'750'026'600;  // 2025-06-15 22:30 UTC, 04:00 on the 16th locally
  const year_month_day date = clock.LocalDate(kLateEvening);
  EXPECT_EQ(date, year{2025} / June / 16);
  EXPECT_EQ(clock.LocalMidnight(date), 1'750'012'200);  // 2025-06-15 18:30 UTC
  EXPECT_EQ(clock.LocalDate(clock.LocalMidnight(year{2024} / December / 31)), year{2024} / December / 31);
}

TEST_F(SystemWallClockTest, NowIsTheSystemTime) {
  const SystemWallClock clock;
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t now = clock.UnixSeconds();
  EXPECT_GE(now, before);
  EXPECT_LE(now, before + 5);
}

}  // namespace
