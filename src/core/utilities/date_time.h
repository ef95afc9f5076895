#pragma once

#include <chrono>
#include <cstdint>

namespace core {

/// A calendar date and time of day in ticks of 100 nanoseconds, from 0001-01-01 to the end of
/// 9999, read on one of three clocks: universal time, the device's local time, or a clock not
/// said. A value on no said clock counts as local time when it is turned into universal time and
/// as universal time when it is turned into local time, which is what products exchanging such
/// values expect. Conversions follow the C library's local zone (the TZ variable, after `tzset`)
/// and keep to the years 1 to 9999, stopping at the nearest end.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  /// What a wall clock on the value's own clock reads, counted from its 1970-01-01 00:00:00.
  using WallTime = std::chrono::time_point<std::chrono::local_t, Ticks>;

  WallTime wall{};
  Kind kind = Kind::Unspecified;

  /// 0001-01-01 00:00:00, on no said clock.
  static DateTime MinValue();
  /// 9999-12-31 23:59:59.9999999, on no said clock.
  static DateTime MaxValue();
  /// The engine's wall clock while an engine runs, otherwise the system's.
  static DateTime UtcNow();
  static DateTime Now();

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  /// How far the local zone is ahead of universal time at this value.
  std::chrono::seconds LocalOffset() const;

  bool operator==(const DateTime&) const = default;
};

}  // namespace core
