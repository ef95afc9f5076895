/*
 * Decides whether a login counts as a retained day, using two date texts held in engine state and
 * copied to the save data. LoadLocal must fill that state before a getter runs: a getter that
 * finds its text empty stamps the current time, and SaveLocal then writes both texts over the
 * stored ones. TryLogRetention reads both dates, may log an event, and stamps the new login last.
 */
#include "services/analytics/quib_retention_detector.h"

#include <date/date.h>
#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

#include "core/startup/quib_loader.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "services/analytics/quib_analytics.h"

namespace svc {
namespace {

struct RetentionState {
  // Not saved with the dates, so a mask set by SetRetentionDayFlags lasts only as long as this
  // state.
  int retentionDayFlags = 2;
  std::string lastLoginTime;
  std::string installTime;
};

RetentionState& State() { return eng::engine().State<RetentionState>(); }

eng::SaveData* Save() { return eng::engine().Find<eng::SaveData>(); }

constexpr const char* kDateFormat = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

void QuibRetentionDetector::RegisterAtStartup() {
  core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add(&LoadLocal);
}

void QuibRetentionDetector::LoadLocal() {
  auto& state = State();
  auto* save = Save();
  state.installTime = save ? save->GetString(InstallTimeKey, "") : "";
  state.lastLoginTime = save ? save->GetString(LastLoginTimeKey, "") : "";
}

void QuibRetentionDetector::SaveLocal() {
  auto* save = Save();
  if (!save) return;
  auto& state = State();
  save->SetString(InstallTimeKey, state.installTime);
  save->SetString(LastLoginTimeKey, state.lastLoginTime);
}

std::string QuibRetentionDetector::GetInstallTime() {
  if (State().installTime.empty()) ClearInstallTime();
  return State().installTime;
}

std::string QuibRetentionDetector::GetLastLoginTime() {
  if (State().lastLoginTime.empty()) ClearLastLoginTime();
  return State().lastLoginTime;
}

void QuibRetentionDetector::ClearInstallTime() {
  // Clearing means restarting from now, not emptying the text.
  State().installTime = FormatDate(eng::engine().WallNow());
  SaveLocal();
}

void QuibRetentionDetector::ClearLastLoginTime() {
  State().lastLoginTime = FormatDate(eng::engine().WallNow());
  SaveLocal();
}

int QuibRetentionDetector::retentionDayFlags() { return State().retentionDayFlags; }

void QuibRetentionDetector::SetRetentionDayFlags(int mask) { State().retentionDayFlags = mask; }

std::string QuibRetentionDetector::FormatDate(std::chrono::system_clock::time_point time) {
  // Whole seconds keep %S free of a fraction, which gives the 20 characters ParseDate demands.
  return date::format(kDateFormat, std::chrono::floor<std::chrono::seconds>(time));
}

std::chrono::system_clock::time_point QuibRetentionDetector::ParseDate(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char zone = 0;
  int read =
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &zone);
  auto date = date::year(year) / month / day;
  // %2d also accepts a sign, so an hour of "-5" fits the 20 characters and is stopped by the range
  // test. The length test rejects trailing text, and date.ok() rejects days such as 30 February.
  if (read != 7 || zone != 'Z' || text.size() != 20 || !date.ok() || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    throw std::runtime_error(fmt::format("'{}' is not a date of the form 2025-03-02T00:00:05Z", text));
  }
  return date::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

void QuibRetentionDetector::TryLogRetention() {
  using std::chrono::floor;
  auto now = eng::engine().WallNow();
  auto last = ParseDate(GetLastLoginTime());
  auto install = ParseDate(GetInstallTime());
  // Whole 24-hour spans, not calendar days: an install at 23:00 on the 1st and a login at 01:00 on
  // the 3rd are 26 hours apart, which gives 1.
  auto days = static_cast<int>(floor<date::days>(now - install).count());
  if (now < last || now < install) {
    // Returning before the stamp below keeps the stored dates, so checks go on failing until the
    // clock has caught up with them.
    eng::Log::Warning(warn_time_travel);
    return;
  }
  // The count passes when it has no bit outside the mask: with mask 2, counts 0 and 2 pass while 1
  // and 3 do not.
  if (floor<date::days>(now) > floor<date::days>(last) && (days & ~retentionDayFlags()) == 0) {
    QuibGameEvent retained;
    retained.quibAnalyticsEventType = QuibAnalyticsEventType::Custom;
    retained.EventParams = std::make_shared<EventParamMap>();
    retained.EventParams->Add(fmt::format(fmt::runtime(key_event), days), nullptr);
    QuibAnalytics::LogEvent(retained);
  }
  State().lastLoginTime = FormatDate(now);
  SaveLocal();
}

}  // namespace svc
