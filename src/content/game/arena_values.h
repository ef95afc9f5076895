#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

/// The arena's tunable starting values, read from "game/ArenaValues.json" in the assets folder.
/// A bad file or value stops start-up with the file, the key and what was expected.
struct ArenaValues {
  float paintRadius = 2.05f;
  float bombRadius = 3.4f;
  int goldPerBlock = 1;
  int payoutSeconds = 2;
  float ballMass = 1;
  float ballRadius = 0.3f;
  float playerReload = 0.7f;
  float rivalReload = 1.2f;
  float rivalMarkerSpeed = 6;
  float playerMarkerSpeed = 11;
  float markerHalfWidth = 8.5f;
  float markerNear = -21.5f;
  float markerFar = 5.5f;
  float joystickTrailing = 8;
  float buffSeconds = 7;
  float experienceSecondsPerPoint = 0.05f;
  /// Rank names with the experience that reaches them, lowest first.
  std::vector<std::pair<std::string, int>> ranks;
  std::vector<std::string> rivalNames;

  static ArenaValues Load(const std::filesystem::path& assetsDir);
};

}  // namespace content
