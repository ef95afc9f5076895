/*
 * Checks the writing and reading of RFC 3339 text against fixed expected values in several local
 * zones. Writing is tested for universal, unspecified and local values; reading crosses a table of
 * texts with a table of zones, and malformed texts go through the same zones. A ScopedTimeZone
 * sets the process's zone for the block it lives in, so it is built before values are converted.
 * The fixture's `now` is the clock a failed read falls back to.
 */
#include "core/utilities/quib_rfc3339_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/utilities/utilities_fixture.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using core::DateTime;
using core::QuibRfc3339Time;

class QuibRfc3339TimeTest : public test::UtilitiesTest {};

DateTime Utc(local_days day, DateTime::Ticks timeOfDay = {}) { return {day + timeOfDay, DateTime::Kind::Utc}; }

// Zones east and west of universal time that keep one offset all year.
struct FixedZone {
  // A POSIX TZ text counts hours west of universal time, so its sign is opposite to `offset`:
  // "JST-9" is +9h and "<-03>3" is -3h.
  const char* tz;
  minutes offset;
};
constexpr FixedZone kFixedZones[] = {{"UTC0", 0min}, {"JST-9", 9h}, {"<-03>3", -3h}, {"IST-5:30", 5h + 30min}};

TEST_F(QuibRfc3339TimeTest, WritesTheZoneOfTheValue) {
  auto noon = local_days{2024y / May / 1} + 12h;
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339(Utc(local_days{2024y / May / 1}, 12h)), "2024-05-01T12:00:00Z");
  // A fraction of a second is dropped, not rounded: 12:00:00.999 is still written as 12:00:00.
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339({noon + 999ms, DateTime::Kind::Utc}), "2024-05-01T12:00:00Z");
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339({noon, DateTime::Kind::Unspecified}), "2024-05-01T12:00:00");
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339(Utc(local_days{5y / January / 2})), "0005-01-02T00:00:00Z");
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339(DateTime::MinValue()), "0001-01-01T00:00:00Z");
  // The minimum is written with Z even when its kind is Local. No zone is set here, so the result
  // must not depend on the machine's own.
  EXPECT_EQ(QuibRfc3339Time::ToRfc3339({DateTime::MinValue().wall, DateTime::Kind::Local}), "0001-01-01T00:00:00Z");

  struct Case {
    const char* tz;
    local_days day;
    const char* text;
  };
  // The last two rows share a zone text with summer time from March to November, so noon universal
  // time becomes 07:00 at -05:00 in January and 08:00 at -04:00 in July.
  for (auto [tz, day, text] :
       {Case{"JST-9", local_days{2024y / May / 1}, "2024-05-01T21:00:00+09:00"},
        Case{"IST-5:30", local_days{2024y / May / 1}, "2024-05-01T17:30:00+05:30"},
        Case{"<-03>3", local_days{2024y / May / 1}, "2024-05-01T09:00:00-03:00"},
        Case{"EST5EDT,M3.2.0,M11.1.0", local_days{2024y / January / 15}, "2024-01-15T07:00:00-05:00"},
        Case{"EST5EDT,M3.2.0,M11.1.0", local_days{2024y / July / 15}, "2024-07-15T08:00:00-04:00"}}) {
    test::ScopedTimeZone zone(tz);
    EXPECT_EQ(QuibRfc3339Time::ToRfc3339(Utc(day, 12h).ToLocalTime()), text) << tz;
  }
}

TEST_F(QuibRfc3339TimeTest, ReadsEveryFormAsLocalTime) {
  struct Case {
    const char* text;
    DateTime universal;
  };
  const Case cases[] = {
      // The examples of RFC 3339 that a date-time can hold (it has no leap seconds).
      {"1985-04-12T23:20:50.52Z", Utc(local_days{1985y / April / 12}, 23h + 20min + 50s + 520ms)},
      {"1996-12-19T16:39:57-08:00", Utc(local_days{1996y / December / 20}, 39min + 57s)},
      {"1937-01-01T12:00:27.87+00:20", Utc(local_days{1937y / January / 1}, 11h + 40min + 27s + 870ms)},
      {"2024-05-01T12:00:00.5+02:00", Utc(local_days{2024y / May / 1}, 10h + 500ms)},
      {"2024-05-01T12:00:00.1234567-05:30", Utc(local_days{2024y / May / 1}, 17h + 30min + DateTime::Ticks{1234567})},
      {"2024-05-01T12:00:00.000001Z", Utc(local_days{2024y / May / 1}, 12h + 1us)},
      {"2024-05-01T12:00:00.1234+00:00", Utc(local_days{2024y / May / 1}, 12h + 123400us)},
      {"2024-05-01 12:00:00Z", Utc(local_days{2024y / May / 1}, 12h)},
      {"2024-05-01T12:00:00", Utc(local_days{2024y / May / 1}, 12h)},
      {"2024-05-01T12:00:00.25", Utc(local_days{2024y / May / 1}, 12h + 250ms)},
      {"0001-01-01T09:00:00+09:00", Utc(local_days{1y / January / 1})},
      {"9999-12-31T23:59:59.9999999Z", DateTime{DateTime::MaxValue().wall, DateTime::Kind::Utc}},
  };
  for (auto [tz, offset] : kFixedZones) {
    test::ScopedTimeZone zone(tz);
    for (const auto& [text, universal] : cases) {
      DateTime result;
      ASSERT_TRUE(QuibRfc3339Time::TryParseRfc3339(text, result)) << text;
      EXPECT_EQ(result.kind, DateTime::Kind::Local) << text;
      // Adding the offset can leave the range a DateTime holds. The first instant of year 1 read
      // at -3h would fall on the day before, so the minimum is expected; the last instant of 9999
      // at +9h gives the maximum.
      DateTime::WallTime expected =
          std::clamp(universal.wall + offset, DateTime::MinValue().wall, DateTime::MaxValue().wall);
      EXPECT_EQ(result.wall, expected) << text << " in " << tz;
    }
  }
  test::ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  DateTime summer;
  ASSERT_TRUE(QuibRfc3339Time::TryParseRfc3339("2024-07-15T12:00:00Z", summer));
  EXPECT_EQ(summer.wall, local_days{2024y / July / 15} + 8h);
  EXPECT_EQ(summer.ToUniversalTime(), Utc(local_days{2024y / July / 15}, 12h));
}

TEST_F(QuibRfc3339TimeTest, MalformedTextFailsAndGivesTheCurrentLocalTime) {
  // A space in place of the T is accepted with whole seconds and Z, but fails with an offset, a
  // fraction or no zone. The last two rows are well formed, yet their universal time lies outside
  // the DateTime range, which is a failure and not a case for clamping.
  const char* malformed[] = {
      "",
      "2024-05-01",
      "2024-05-01T12:00",
      "2024-05-01T12:00:00.",
      "2024-05-01T12:00:00.Z",
      "2024-05-01T12:00:00.12345678Z",
      "2024-05-01T12:00:00,5Z",
      "2024-05-01 12:00:00",
      "2024-05-01 12:00:00+02:00",
      "2024-05-01 12:00:00.5Z",
      "2024-05-01t12:00:00z",
      " 2024-05-01T12:00:00Z",
      "2024-05-01T12:00:00Z ",
      "2024-05-01T12:00:00ZZ",
      "2024-05-01T12:00:00+02",
      "2024-05-01T12:00:00+0200",
      "2024-05-01T12:00:00+2:00",
      "2024-05-01T12:00:00+02:60",
      "2024-05-01T12:00:00+24:00",
      "24-05-01T12:00:00Z",
      "2024-5-01T12:00:00Z",
      "+2024-05-01T12:00:00Z",
      "2024-13-01T00:00:00Z",
      "2024-00-10T00:00:00Z",
      "2024-02-30T00:00:00Z",
      "2023-02-29T00:00:00Z",
      "0000-01-01T00:00:00Z",
      "2024-05-01T24:00:00Z",
      "2024-05-01T12:60:00Z",
      "1990-12-31T23:59:60Z",
      "0001-01-01T00:00:00+00:01",
      "9999-12-31T23:59:59-00:01",
  };
  for (auto [tz, offset] : kFixedZones) {
    test::ScopedTimeZone zone(tz);
    // `now` starts at midnight universal time on 1 May 2024, so this is 09:00 that day for JST-9
    // and 21:00 on 30 April for <-03>3.
    DateTime nowHere{DateTime::WallTime(floor<DateTime::Ticks>(now.time_since_epoch())) + offset,
                     DateTime::Kind::Local};
    for (const char* text : malformed) {
      DateTime result = DateTime::MinValue();
      EXPECT_FALSE(QuibRfc3339Time::TryParseRfc3339(text, result)) << text;
      EXPECT_EQ(result, nowHere) << text;
    }
  }
}

TEST_F(QuibRfc3339TimeTest, WhatItWritesItReads) {
  for (auto [tz, offset] : kFixedZones) {
    test::ScopedTimeZone zone(tz);
    // A whole second is used because the writer drops fractions, which could not come back from
    // the text.
    DateTime local = Utc(local_days{2031y / March / 30}, 1h + 2min + 3s).ToLocalTime();
    DateTime read;
    ASSERT_TRUE(QuibRfc3339Time::TryParseRfc3339(QuibRfc3339Time::ToRfc3339(local), read));
    EXPECT_EQ(read, local) << tz;
  }
}

}  // namespace
