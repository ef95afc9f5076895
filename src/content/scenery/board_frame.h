#pragma once

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Where the blocks lie: a grid of `columns` x `rows` cells `step` apart, centred on `center`,
/// with the blocks' tops at `center.y`.
struct BoardLayout {
  int columns = 18;
  int rows = 28;
  float step = 1.0f;
  eng::Vec3 center{0, 0, -8};

  float width() const { return static_cast<float>(columns) * step; }
  float depth() const { return static_cast<float>(rows) * step; }
  /// The near edge (toward the player) and the far one, in world z.
  float nearEdge() const { return center.z - depth() * 0.5f; }
  float farEdge() const { return center.z + depth() * 0.5f; }
};

/// Width of the sand rim around the blocks, and how far its top sits below the blocks' tops.
inline constexpr float kRimWidth = 0.9f;
inline constexpr float kRimDrop = 0.12f;

/// The board's bed and its sand rim under `root` (at the world's origin), sized to the layout,
/// with shallows and foam where it meets the sea. The bed lies just below the blocks' feet.
void BuildBoardFrame(eng::SceneObject& root, const BoardLayout& layout = {});

/// The two sand pedestals the launchers stand on, joined to the board's near and far rims: their
/// tops at the launchers' height, (0, 1, -25) for the player and (0, 1, 9.5) for the rival.
void BuildSidePlatforms(eng::SceneObject& root, const BoardLayout& layout = {},
                        const eng::Vec3& playerLauncher = {0, 1, -25}, const eng::Vec3& rivalLauncher = {0, 1, 9.5f});

}  // namespace content
