#pragma once

// The application as the benchmarks boot it: in simulated time, on a data folder of its own,
// with the assets that sit beside the program.

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "content/game/arena_data.h"
#include "engine/engine.h"
#include "engine/host/host.h"

namespace bench {

/// A data folder of its own, removed afterwards.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quib-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The application: headless, or drawing into an unseen 540 x 960 window at the shipped
/// quality; in simulated time, or on the real clock as the program runs.
class BootedApp {
 public:
  explicit BootedApp(bool window, bool realClock = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::EngineConfig config;
    config.dataDir = data_.path();
    config.assetsDir = app::FindAssets(std::filesystem::read_symlink("/proc/self/exe"));
    if (realClock) config.clock = &eng::Host::SteadySeconds;
    app::ApplicationOptions options;
    options.window = window;
    options.display.offscreen = true;
    options.display.vsync = false;
    application_ = std::make_unique<app::Application>(config, options);
  }

  eng::Engine& engine() { return application_->engine(); }
  content::ArenaData& arena() { return *engine().FindObjectOfType<content::ArenaData>(); }

  /// Starts a match and passes the first match's lesson.
  void StartMatch() {
    arena().gameManager.StartGame();
    arena().gameManager.CompleteTutorial();
  }

 private:
  DataFolder data_;
  std::unique_ptr<app::Application> application_;
};

/// The value below which `share` of the sorted `values` lie.
inline double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[std::min(at, values.size() - 1)];
}

/// Processor time of the whole process so far, in every thread: the graphics driver's too.
inline double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
