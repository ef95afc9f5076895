/*
 * Checks which retention events are logged for given install, last login and current times, and
 * what is saved afterwards. The fixture feeds the engine a clock the test can set and collects the
 * event parameters whose key ends in "_retained". A test stores dates as text, lets the detector
 * load them, sets the clock and calls TryLogRetention. The remaining tests cover a clock set back,
 * a first run without saved dates and text that is no valid date.
 */
#include <gtest/gtest.h>

#include "services/analytics/quib_analytics.h"
#include "services/analytics/quib_analytics_application.h"
#include "services/analytics/quib_retention_detector.h"
#include "support/engine_run.h"

namespace {

using std::chrono::hours;
using svc::QuibRetentionDetector;

class Retention : public ::testing::Test {
 protected:
  Retention() {
    run.Open();
    svc::QuibAnalyticsApplication::InstantiateSingleton(true);
    svc::QuibAnalytics::OnLogEvent().Subscribe([this](svc::QuibGameEvent event) {
      for (auto& [key, value] : *event.EventParams) {
        if (key.ends_with("_retained")) retained.push_back(key);
      }
    });
  }
  eng::EngineConfig Config() {
    eng::EngineConfig config;
    // Reads now on every call, so assigning to it moves the engine's clock. now is declared before
    // run so that it has a value while the engine is being built.
    config.wallClock = [this] { return now; };
    return config;
  }
  static std::chrono::system_clock::time_point At(int day, int hour) {
    return std::chrono::sys_days(std::chrono::year(2025) / 3 / day) + hours(hour);
  }
  // Writes both dates and then has the detector load them, so each case starts from its own dates
  // and not those of the case before.
  void Stored(std::chrono::system_clock::time_point install, std::chrono::system_clock::time_point lastLogin) {
    run.save->SetString(QuibRetentionDetector::InstallTimeKey, QuibRetentionDetector::FormatDate(install));
    run.save->SetString(QuibRetentionDetector::LastLoginTimeKey, QuibRetentionDetector::FormatDate(lastLogin));
    QuibRetentionDetector::LoadLocal();
  }
  std::chrono::system_clock::time_point now = At(1, 12);
  std::vector<std::string> retained;
  test::EngineRun run{Config()};
};

TEST_F(Retention, ReportsTheDaysThatPassTheMaskOncePerCalendarDay) {
  // Two different measures are at work. The number in the key is full 24-hour days since install,
  // so 23:00 to 01:00 gives d0 and 49 hours give d2. Whether to report at all depends on the
  // calendar day of the last login: the last case is also 49 hours after install, yet reports
  // nothing.
  struct Case {
    std::chrono::system_clock::time_point install, lastLogin, check;
    std::vector<std::string> expected;
  };
  for (const Case& c : {
           Case{At(1, 23), At(1, 23), At(2, 1), {"d0_retained"}},  // two hours later, a new day
           Case{At(1, 10), At(2, 10), At(3, 11), {"d2_retained"}},
           Case{At(1, 10), At(1, 10), At(2, 11), {}},  // day 1 is not in the mask
           Case{At(1, 10), At(3, 10), At(4, 11), {}},  // day 3 neither
           Case{At(1, 10), At(3, 9), At(3, 11), {}},   // the same calendar day
       }) {
    retained.clear();
    Stored(c.install, c.lastLogin);
    now = c.check;
    QuibRetentionDetector::TryLogRetention();
    EXPECT_EQ(retained, c.expected);
    // The last login moves to the time of the check in every case, including those that report
    // nothing.
    EXPECT_EQ(QuibRetentionDetector::GetLastLoginTime(), QuibRetentionDetector::FormatDate(c.check));
  }
}

TEST_F(Retention, AClockBeforeTheLastLoginOnlyWarns) {
  Stored(At(1, 10), At(5, 10));
  now = At(4, 10);
  QuibRetentionDetector::TryLogRetention();
  EXPECT_TRUE(retained.empty());
  EXPECT_EQ(run.log.warnings, std::vector<std::string>{"Retention check failed. User went back in time."});
  // The later date must survive; saving the earlier one would let the same days count again once
  // the clock is put right.
  EXPECT_EQ(run.save->GetString(QuibRetentionDetector::LastLoginTimeKey), QuibRetentionDetector::FormatDate(At(5, 10)));
}

TEST_F(Retention, AFirstRunStoresBothDatesInOneReadableForm) {
  QuibRetentionDetector::LoadLocal();
  QuibRetentionDetector::TryLogRetention();
  EXPECT_EQ(run.save->GetString(QuibRetentionDetector::InstallTimeKey), "2025-03-01T12:00:00Z");
  EXPECT_EQ(run.save->GetString(QuibRetentionDetector::LastLoginTimeKey), "2025-03-01T12:00:00Z");
  EXPECT_TRUE(retained.empty());  // the same calendar day as the fresh last login
}

TEST_F(Retention, AnUnreadableDateStopsTheCheckWithItsText) {
  run.save->SetString(QuibRetentionDetector::InstallTimeKey, "3/1/2025 12:00:00 PM");
  run.save->SetString(QuibRetentionDetector::LastLoginTimeKey, "2025-03-01T12:00:00Z");
  QuibRetentionDetector::LoadLocal();
  EXPECT_THROW(
      {
        try {
          QuibRetentionDetector::TryLogRetention();
        } catch (const std::runtime_error& e) {
          // Looks at the message and then throws again, so that EXPECT_THROW still sees the
          // exception.
          EXPECT_NE(std::string(e.what()).find("3/1/2025 12:00:00 PM"), std::string::npos);
          throw;
        }
      },
      std::runtime_error);
  // The form is right but the day does not exist, and it must be refused rather than carried over
  // to 2 March.
  EXPECT_THROW(QuibRetentionDetector::ParseDate("2025-02-30T00:00:00Z"), std::runtime_error);
}

}  // namespace
