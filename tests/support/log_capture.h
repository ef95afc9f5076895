/*
 * Sorts the engine's log lines by level into three lists through a sink that is registered for the
 * object's lifetime.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace test {

/// Collects the engine's log lines while it lives, without echoing them.
class LogCapture {
 public:
  LogCapture() {
    eng::Log::SetEcho(false);
    sink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
      if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
      if (level == eng::LogLevel::Info) infos.emplace_back(line);
    });
  }
  ~LogCapture() {
    // The sink writes into this object's lists, so it must be gone before they are.
    eng::Log::RemoveSink(sink_);
    eng::Log::SetEcho(true);
  }
  // A copy would remove the same sink a second time, while the sink still wrote to the first
  // object.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Looks for a plain substring, in error lines only.
  bool ErrorContains(std::string_view text) const {
    for (auto& line : errors) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> infos;

 private:
  int sink_ = 0;
};

}  // namespace test
