#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace content {

/// The three looks of the sea around the board, one a level template.
enum class LevelTheme {
  /// Sandy islands with palms, like a holiday postcard.
  PalmIslands,
  /// Grey rocks, a striped lighthouse and huts on stilts.
  LighthouseRocks,
  /// Long sandbars with starfish, buoys and sailing boats.
  Sandbars,
};
inline constexpr int kLevelThemeCount = 3;

std::string_view LevelThemeName(LevelTheme theme);

/// The theme's props, with their shallows and foam, under `root` (at the world's origin). Near
/// the board's far corners they show in a portrait window; the rest fill the sea that wider
/// windows show. Floating things bob.
void BuildLevelScenery(eng::SceneObject& root, LevelTheme theme);

}  // namespace content
