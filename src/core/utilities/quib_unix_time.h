#pragma once

#include <cstdint>

#include "core/utilities/date_time.h"

namespace core {

/// Conversions between date-times and whole seconds since 1970-01-01 00:00:00 universal time.
class QuibUnixTime {
 public:
  QuibUnixTime() = delete;

  /// The universal time that many seconds after 1970 began; throws std::out_of_range for a count
  /// that leaves the years 1 to 9999.
  static DateTime ToDateTime(std::int64_t seconds);
  /// Whole seconds, truncated toward zero, to the value taken as universal time (a value on no
  /// said clock counts as local time).
  static std::int64_t ToUnixTime(const DateTime& value);
};

}  // namespace core
