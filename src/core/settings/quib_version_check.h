#pragma once

#include <array>
#include <string_view>

namespace core {

/// Comparison of version texts "major.minor.patch". A text is cut at its first 'a', 'b', 'f' or
/// 'p' (pre-release marks), a missing or unreadable part counts 0.
class QuibVersionCheck {
 public:
  static bool LessThan(std::string_view a, std::string_view b);
  static bool LessThanOrEqual(std::string_view a, std::string_view b);
  static bool GreaterThan(std::string_view a, std::string_view b);
  static bool GreaterThanOrEqual(std::string_view a, std::string_view b);
  static bool Equal(std::string_view a, std::string_view b);
  static std::array<int, 3> Parse(std::string_view version);
  static int PartialVersion(std::string_view version, int index);
  static int MajorVersion(std::string_view version) { return PartialVersion(version, 0); }
  static int MinorVersion(std::string_view version) { return PartialVersion(version, 1); }
  static int PatchVersion(std::string_view version) { return PartialVersion(version, 2); }
};

}  // namespace core
