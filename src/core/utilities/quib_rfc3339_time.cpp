/*
 * Converts between `DateTime` and RFC 3339 text. Reading tries the patterns in turn, moves the
 * first match to universal time and then to local time, so the caller gets one clock whatever zone
 * the text named.
 */
#include "core/utilities/quib_rfc3339_time.h"

#include "core/utilities/date_time_pattern.h"

namespace core {
namespace {

// The reading moved to universal time, if that stays within the years 1 to 9999.
std::optional<DateTime> Universal(const DateTimePattern::Reading& reading) {
  auto wall = reading.wall;
  // An offset is how far the wall time runs ahead, so 12:00 at +02:00 becomes 10:00. Other
  // readings already count as universal.
  if (reading.zone == DateTimePattern::Reading::Zone::Offset) wall -= reading.offset;
  if (wall < DateTime::MinValue().wall || wall > DateTime::MaxValue().wall) return std::nullopt;
  return DateTime{wall, DateTime::Kind::Utc};
}

}  // namespace

const std::array<std::string_view, 10>& QuibRfc3339Time::DateTimePatterns() {
  static constexpr std::array<std::string_view, 10> patterns = {
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
      "yyyy'-'MM'-'dd HH':'mm':'ss'Z'",  // the universal sortable form; its Z is a plain letter
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
  };
  return patterns;
}

std::string QuibRfc3339Time::ToRfc3339(const DateTime& value) {
  // Without this case a smallest value that is not universal would be written with a local offset
  // or no zone.
  if (value.wall == DateTime::MinValue().wall) return std::string(MinRfc339Value);
  return DateTimePattern::Format(value, Rfc3339Format);
}

bool QuibRfc3339Time::TryParseRfc3339(std::string_view text, DateTime& result) {
  // Set first, so that every failing return below leaves the current time behind.
  result = DateTime::Now();
  if (text.empty()) return false;
  for (std::string_view pattern : DateTimePatterns()) {
    auto reading = DateTimePattern::Parse(text, pattern);
    if (!reading) continue;
    auto universal = Universal(*reading);
    // A match outside the range ends the search; no later pattern is tried.
    if (!universal) return false;
    result = universal->ToLocalTime();
    return true;
  }
  return false;
}

}  // namespace core
