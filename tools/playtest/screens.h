#pragma once

#include <filesystem>
#include <set>

#include "sight.h"

namespace eng {
class Engine;
}

namespace playtest {

/// Writes a PNG of each screen (lobby, tutorial, match, shop, result) the first time it has
/// been on show long enough to settle, and of the result once it has counted up.
class Screens {
 public:
  explicit Screens(std::filesystem::path folder);

  /// After a drawn frame.
  void AfterFrame(eng::Engine& engine, const Sight& sight, double now);

 private:
  static double SettleSeconds(Screen screen);

  std::filesystem::path folder_;
  std::set<Screen> written_;
  Screen showing_ = Screen::Splash;
  double since_ = 0;
};

}  // namespace playtest
