// The date library's parser trips a false "may be used uninitialized" once inlined with -O2;
// the warning is checked where the inlined code comes from, so it is silenced for the whole file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/storage/time_text.h"

#include <date/date.h>

#include <sstream>

namespace eng {

using Clock = std::chrono::system_clock;

std::string FormatTime(Clock::time_point time) { return date::format("%FT%TZ", time); }

std::optional<Clock::time_point> ParseTime(std::string_view text) {
  // The date and the time of day are read apart, so that a far date is clamped before it is
  // turned into clock ticks, which could overflow.
  std::istringstream in{std::string(text)};
  date::year_month_day day{};
  Clock::duration timeOfDay{};
  char separator = 0;
  char zone = 0;
  in >> date::parse("%F", day);
  in.get(separator);
  in >> date::parse("%T", timeOfDay);
  in.get(zone);
  if (in.fail() || separator != 'T' || zone != 'Z' || in.peek() != std::char_traits<char>::eof()) {
    return std::nullopt;
  }
  if (!day.ok() || timeOfDay < Clock::duration::zero() || timeOfDay >= date::days(1)) return std::nullopt;
  auto days = date::sys_days(day);
  // A day of margin at each end keeps the sum below within range.
  if (days <= date::floor<date::days>(Clock::time_point::min()) + date::days(1)) return Clock::time_point::min();
  if (days >= date::floor<date::days>(Clock::time_point::max()) - date::days(1)) return Clock::time_point::max();
  return Clock::time_point(days) + timeOfDay;
}

}  // namespace eng
