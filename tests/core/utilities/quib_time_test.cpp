/*
 * Checks named stopwatches and the Unix clock by moving the fixture's `now`, which the engine
 * reads as its wall clock, so no test has to sleep. A name that was never started reads zero.
 */
#include "core/utilities/quib_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/utilities/utilities_fixture.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using core::QuibTime;

using QuibTimeTest = test::UtilitiesTest;

TEST_F(QuibTimeTest, StopwatchesCountFromTheirLastStart) {
  EXPECT_EQ(QuibTime::GetTime("never"), 0.0f);
  QuibTime::StartTimer("load");
  now += 1500ms;
  EXPECT_EQ(QuibTime::GetTime("load"), 1.5f);
  QuibTime::StartTimer("load");
  EXPECT_EQ(QuibTime::GetTime("load"), 0.0f);
  now += 250ms;
  EXPECT_EQ(QuibTime::GetTime("load"), 0.25f);
  EXPECT_EQ(QuibTime::GetTime("never"), 0.0f);
}

TEST_F(QuibTimeTest, AChangeOfDaylightSavingTimeTakesNoHour) {
  test::ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  // Two minutes later the local clock shows 03:01, so a difference of local times would give 3720
  // seconds instead of 120.
  now = sys_days{2024y / March / 10} + 6h + 59min;  // 01:59 standard time, a minute before the change
  QuibTime::StartTimer("match");
  now += 2min;
  EXPECT_EQ(QuibTime::GetTime("match"), 120.0f);
}

TEST_F(QuibTimeTest, CurrentTimeUtcIsWholeUnixSeconds) {
  test::ScopedTimeZone zone("JST-9");
  now = sys_days{2024y / May / 1} + 12h + 900ms;
  // The 900 ms are dropped and the +9h zone does not enter the count.
  EXPECT_EQ(QuibTime::CurrentTimeUtc(), 1714564800);
}

}  // namespace
