/*
 * Checks the conversion between Unix seconds and DateTime in both directions, including the two
 * ends of the range and the three kinds of value. The tests need no engine clock; those on local
 * time set a zone first.
 */
#include "core/utilities/quib_unix_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/utilities/utilities_fixture.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using core::DateTime;
using core::QuibUnixTime;

TEST(QuibUnixTimeTest, SecondsBecomeUniversalTime) {
  EXPECT_EQ(QuibUnixTime::ToDateTime(0), (DateTime{local_days{1970y / January / 1}, DateTime::Kind::Utc}));
  EXPECT_EQ(QuibUnixTime::ToDateTime(1714564800), (DateTime{local_days{2024y / May / 1} + 12h, DateTime::Kind::Utc}));
  EXPECT_EQ(QuibUnixTime::ToDateTime(-62135596800), (DateTime{DateTime::MinValue().wall, DateTime::Kind::Utc}));
  // The maximum carries a fraction of a second, so it is cut to whole seconds before the
  // comparison.
  EXPECT_EQ(QuibUnixTime::ToDateTime(253402300799).wall, floor<seconds>(DateTime::MaxValue().wall));
  // The first two are one second beyond each end of the range. The int64 limits would overflow if
  // they were scaled to a finer unit before the range check.
  for (std::int64_t outside : {std::int64_t{-62135596801}, std::int64_t{253402300800},
                               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    EXPECT_THROW(QuibUnixTime::ToDateTime(outside), std::out_of_range) << outside;
  }
}

TEST(QuibUnixTimeTest, DateTimesCountFromTheirUniversalTime) {
  auto noon = local_days{2024y / May / 1} + 12h;
  EXPECT_EQ(QuibUnixTime::ToUnixTime({noon, DateTime::Kind::Utc}), 1714564800);
  EXPECT_EQ(QuibUnixTime::ToUnixTime({local_days{1970y / January / 1} + 1900ms, DateTime::Kind::Utc}), 1);
  // The count is cut towards zero: half a second before 1970 gives 0, where rounding down would
  // give -1.
  EXPECT_EQ(QuibUnixTime::ToUnixTime({local_days{1970y / January / 1} - 500ms, DateTime::Kind::Utc}), 0);
  for (const char* tz : {"JST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
    test::ScopedTimeZone zone(tz);
    DateTime local = QuibUnixTime::ToDateTime(1714564800).ToLocalTime();
    EXPECT_EQ(QuibUnixTime::ToUnixTime(local), 1714564800) << tz;
    // A value on no said clock counts as local time.
    EXPECT_EQ(QuibUnixTime::ToUnixTime({local.wall, DateTime::Kind::Unspecified}), 1714564800) << tz;
  }
}

}  // namespace
