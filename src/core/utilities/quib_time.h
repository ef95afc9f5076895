#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace core {

/// Named stopwatches on the wall clock, and the current Unix time. A stopwatch counts in
/// universal time, so that a change of daylight saving time neither adds nor takes an hour.
/// For the main thread only: the table has no lock.
class QuibTime {
 public:
  QuibTime() = delete;

  /// Start instants by name, in ticks of 100 nanoseconds of universal time; each run of the
  /// engine has its own.
  static std::unordered_map<std::string, std::int64_t>& Timers();

  /// Starts the stopwatch, or starts it again from now.
  static void StartTimer(const std::string& name);
  /// Seconds since the stopwatch started; 0 for one never started.
  static float GetTime(const std::string& name);
  /// Whole seconds since 1970-01-01 00:00:00 universal time. The count outgrows 32 bits at
  /// 2038-01-19 03:14:07 and wraps from then on.
  static std::int32_t CurrentTimeUtc();
};

}  // namespace core
