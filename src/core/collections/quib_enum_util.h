#pragma once

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/log.h"

namespace core {

/// The member names of an enumeration, which C++ cannot list by itself. An enumeration that
/// is parsed by name specialises this with `static std::span<const std::pair<std::string_view, T>> names()`.
template <typename T>
struct EnumNames;

/// Parses an enumeration from a member's name, ignoring case.
class QuibEnumUtil {
 public:
  template <typename T>
  static bool CanBeParsedToEnum(std::string_view text) {
    T result{};
    return TryParseEnum(text, result);
  }
  /// The member, or the value 0 with an engine warning when the text names none.
  template <typename T>
  static T ParseEnum(std::string_view text) {
    T result{};
    if (!TryParseEnum(text, result)) {
      eng::Log::Warning("Enum Parsing failed: Requested value '{}' was not found.", text);
    }
    return result;
  }
  template <typename T>
  static bool TryParseEnum(std::string_view text, T& result) {
    for (const auto& [name, value] : EnumNames<T>::names()) {
      if (SameIgnoringCase(name, Trimmed(text))) {
        result = value;
        return true;
      }
    }
    result = T{};
    return false;
  }

 private:
  static std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
  }
  static bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  }
};

}  // namespace core
