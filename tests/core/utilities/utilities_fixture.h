#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "support/temp_folder.h"

namespace test {

/// Sets the C library's local zone (a POSIX TZ text) for as long as it lives.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> saved_;
};

/// An engine whose data folder is "data" in a fresh temporary folder and whose wall clock reads
/// `now`.
class UtilitiesTest : public ::testing::Test {
 protected:
  static eng::EngineConfig Config(const TempFolder& folder, std::chrono::system_clock::time_point& now) {
    std::filesystem::create_directory(folder / "data");
    eng::EngineConfig config;
    config.dataDir = folder / "data";
    config.wallClock = [&now] { return now; };
    return config;
  }

  std::string Base() const { return (folder / "data").string(); }

  TempFolder folder;
  std::chrono::system_clock::time_point now{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
  eng::Engine engine{Config(folder, now)};
};

}  // namespace test
