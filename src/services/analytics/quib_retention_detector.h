#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace svc {

/// Keeps the install date and the last-login date in the save data and offers a check that
/// logs a day-N retention event. Every date is written and read in one form, ISO 8601 in UTC
/// ("2025-03-02T00:00:05Z"), so that the texts read back whatever the device's language.
class QuibRetentionDetector {
 public:
  enum class DayFlags : int { Day_3 = 3, Day_5 = 5, Day_7 = 7, Day_10 = 10, Day_15 = 15, Day_20 = 20 };

  static constexpr std::string_view warn_time_travel = "Retention check failed. User went back in time.";
  static constexpr std::string_view key_event = "d{}_retained";
  static constexpr std::string_view InstallTimeKey = "GameAnalytics_install_time";
  static constexpr std::string_view LastLoginTimeKey = "GameAnalytics_last_login_time";

  /// Appends `LoadLocal` to the loader's first-priority list.
  static void RegisterAtStartup();
  static void LoadLocal();
  static void SaveLocal();
  static std::string GetInstallTime();
  static std::string GetLastLoginTime();
  static void ClearInstallTime();
  static void ClearLastLoginTime();
  /// Logs the retention event when the calendar day has changed since the last login and the
  /// whole days since the install pass the day mask; throws when a stored date is unreadable.
  static void TryLogRetention();

  static int retentionDayFlags();
  static void SetRetentionDayFlags(int mask);

  static std::string FormatDate(std::chrono::system_clock::time_point time);
  /// Throws `std::runtime_error` naming the text when it is not such a date.
  static std::chrono::system_clock::time_point ParseDate(const std::string& text);

  bool autoLogRetentionEvent = true;
};

}  // namespace svc
