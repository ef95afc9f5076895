#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/utilities/date_time.h"

namespace core {

/// RFC 3339 date-time text, written in one form and read in the several forms that servers send
/// (one to seven fraction digits or none, an offset, "Z", or no zone at all).
class QuibRfc3339Time {
 public:
  static constexpr std::string_view Rfc3339Format = "yyyy-MM-dd'T'HH:mm:ssK";
  static constexpr std::string_view MinRfc339Value = "0001-01-01T00:00:00Z";

  QuibRfc3339Time() = delete;

  /// The patterns that `TryParseRfc3339` tries, in order (see `DateTimePattern`).
  static const std::array<std::string_view, 10>& DateTimePatterns();

  /// `MinRfc339Value` for the smallest date-time on any clock, else the value by `Rfc3339Format`
  /// (whole seconds; "Z" for universal time, the local offset for local time, no zone otherwise).
  static std::string ToRfc3339(const DateTime& value);

  /// On success `result` is the time the text names, as local time. A text with no zone names
  /// universal time. On failure (no pattern matches, or the universal time falls outside the years
  /// 1 to 9999) `result` is the current local time.
  static bool TryParseRfc3339(std::string_view text, DateTime& result);
};

}  // namespace core
