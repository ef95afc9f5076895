#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A date-time as the save files store it: ISO 8601 in UTC with the clock's full precision,
/// "2024-01-31T23:59:59.123456789Z", so it reads back to the same instant.
std::string FormatTime(std::chrono::system_clock::time_point time);

/// Reads what `FormatTime` writes, with up to nine fractional digits or none. A date beyond
/// the clock's range (about the years 1678 to 2261) reads as the nearest end of it.
std::optional<std::chrono::system_clock::time_point> ParseTime(std::string_view text);

}  // namespace eng
