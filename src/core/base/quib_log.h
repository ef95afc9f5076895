#pragma once

#include <exception>
#include <string_view>

namespace core {

/// The framework's log. Errors go to the engine's error log wrapped in a colour tag and led
/// by the system's name; exceptions go to its exception log. The plain and warning forms are
/// kept for callers but write nothing.
class QuibLog {
 public:
  static constexpr std::string_view defaultColor = "gray";
  static constexpr std::string_view defaultErrorColor = "red";
  static constexpr std::string_view defaultWarningColor = "orange";

  static void LogError(std::string_view system, std::string_view message);
  static void LogError(std::string_view color, std::string_view system, std::string_view message);
  static void LogException(const std::exception_ptr& exception);
  static void Log(std::string_view, std::string_view) {}
  static void Log(std::string_view, std::string_view, std::string_view) {}
  static void LogWarning(std::string_view, std::string_view) {}
  static void LogWarning(std::string_view, std::string_view, std::string_view) {}
};

}  // namespace core
