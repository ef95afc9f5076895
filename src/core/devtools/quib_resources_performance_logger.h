#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace core {

/// Times the engine's resource look-ups and writes one plain log line for each, for finding
/// slow loads. Nothing installs it; a developer calls it in place of the engine's resources.
class QuibResourcesPerformanceLogger {
 public:
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return Timed("Load(" + path + ")", [&] { return eng::engine().resources().Load<T>(path); });
  }
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll() {
    return Timed("LoadAll()", [] { return eng::engine().resources().LoadAll<T>(); });
  }

 private:
  template <typename Call>
  static auto Timed(const std::string& operation, Call call) {
    auto start = std::chrono::steady_clock::now();
    auto result = call();
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    eng::Log::Info("{} Time {:.3f} ms", operation, elapsed.count());
    return result;
  }
};

}  // namespace core
