/*
 * Shortens counts with integer arithmetic, so digits are cut and not rounded, and formats seconds
 * as a clock.
 */
#include "game/ui/quib_format_number.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

/// `value` / `unit` cut to `decimals` digits, without trailing zeros.
std::string Cut(long long value, long long unit, int decimals, const char* suffix) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Multiplying before dividing keeps the wanted digits: 15960 with unit 1000 and one decimal
  // gives 159, shown as 15.9K.
  const long long shown = value * scale / unit;
  std::string text = fmt::format("{}", shown / scale);
  long long fraction = shown % scale;
  if (fraction != 0) {
    // Padding keeps a leading zero: 1050 at two decimals leaves a fraction of 5, written 05, so
    // the text is 1.05K and not 1.5K.
    std::string digits = fmt::format("{:0{}}", fraction, decimals);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text + suffix;
}

}  // namespace

std::string QuibFormatNumber::FormatNumber(int n) {
  const long long v = n;
  if (v < 1000) return fmt::format("{}", n);
  if (v < 10000) return Cut(v, 1000, 2, "K");
  if (v < 100000) return Cut(v, 1000, 1, "K");
  if (v < 1000000) return Cut(v, 1000, 0, "K");
  if (v < 10000000) return Cut(v, 1000000, 2, "M");
  if (v < 100000000) return Cut(v, 1000000, 1, "M");
  if (v < 1000000000) return Cut(v, 1000000, 0, "M");
  return Cut(v, 1000000000, 2, "B");
}

std::string FormatClock(long long seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace game
