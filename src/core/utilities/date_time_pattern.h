#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/utilities/date_time.h"

namespace core {

/// Date-time text by a custom pattern such as "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK", the same in
/// every culture. Known letters: yyyy year, MM month, dd day, HH hour 00-23, mm minute, ss second,
/// f to fffffff that many fraction digits, K the zone ("Z" for universal time, an offset such as
/// "+02:00" for local time, nothing for a value on no said clock). Text in single quotes and every
/// other sign stand for themselves. Numbers have exactly their letters' count of digits.
class DateTimePattern {
 public:
  /// A text read by a pattern: the wall time as written and the zone it names, if any.
  struct Reading {
    enum class Zone { None, Utc, Offset };
    DateTime::WallTime wall{};
    Zone zone = Zone::None;
    std::chrono::minutes offset{0};
  };

  /// Throws std::invalid_argument for a pattern with a letter count it does not know.
  static std::string Format(const DateTime& value, std::string_view pattern);
  /// The reading when the whole text matches the pattern and names a real date and time;
  /// a zone under K may be left out.
  static std::optional<Reading> Parse(std::string_view text, std::string_view pattern);
};

}  // namespace core
