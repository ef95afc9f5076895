#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

/// The assets folder of the source tree, which the test runner names in QUIB_ASSETS.
inline std::filesystem::path AssetsDir() {
  const char* assets = std::getenv("QUIB_ASSETS");
  return assets ? std::filesystem::path(assets) : std::filesystem::path();
}

/// A program whose tests read the assets stops before its first test, with one line that says
/// why, when QUIB_ASSETS does not name them (as when it is run by hand, outside ctest): its tests
/// would only fail one by one, or crash on what they could not load.
class AssetsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* assets = std::getenv("QUIB_ASSETS");
    if (!assets || !*assets) {
      Stop("QUIB_ASSETS is not set: run the tests through ctest, or set it to the source tree's assets folder");
    }
    if (!std::filesystem::is_directory(assets)) Stop(std::string("QUIB_ASSETS names no folder: ") + assets);
  }

 private:
  [[noreturn]] static void Stop(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(2);
  }
};

// Listing the tests (as the build's test discovery does) needs no assets: only a run sets up.
inline ::testing::Environment* const kAssetsEnvironment = ::testing::AddGlobalTestEnvironment(new AssetsEnvironment);

}  // namespace test
