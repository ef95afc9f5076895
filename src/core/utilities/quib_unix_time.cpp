/*
 * Converts both ways between Unix seconds and date-times, with a range check on the way from a
 * count.
 */
#include "core/utilities/quib_unix_time.h"

#include <fmt/format.h>

#include <stdexcept>

namespace core {

using namespace std::chrono;

DateTime QuibUnixTime::ToDateTime(std::int64_t count) {
  // Compared in seconds, as ticks of a far count would overflow.
  auto first = floor<seconds>(DateTime::MinValue().wall).time_since_epoch().count();
  auto last = floor<seconds>(DateTime::MaxValue().wall).time_since_epoch().count();
  if (count < first || count > last) {
    throw std::out_of_range(fmt::format("{} seconds from 1970 leave the years 1 to 9999", count));
  }
  return {DateTime::WallTime(seconds(count)), DateTime::Kind::Utc};
}

std::int64_t QuibUnixTime::ToUnixTime(const DateTime& value) {
  // The cast drops the fraction toward zero, so 1.5 seconds before 1970 gives -1, where floor
  // would give -2.
  return duration_cast<seconds>(value.ToUniversalTime().wall.time_since_epoch()).count();
}

}  // namespace core
