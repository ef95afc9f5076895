#pragma once

#include <string>

namespace game {

/// Abbreviates counts for the money and gold texts: 999, 1.23K, 15.9K, 999K, 1.5M, 2B. The shown
/// value is truncated, never rounded up.
class QuibFormatNumber {
 public:
  static std::string FormatNumber(int n);
};

/// Seconds as "mm:ss", the text of every countdown.
std::string FormatClock(long long seconds);

}  // namespace game
