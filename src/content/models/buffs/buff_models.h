#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The buffs that appear on free blocks. Each stands on `root` (the block's top, y = 0), about
/// one block across, and floats on a child "Model" that bobs and turns (see `Bob`); the builders
/// return that child.

/// A round black bomb with a metal cap, a curled fuse and a spark that fizzes at its tip.
/// About 1.05 across and 1.4 tall with the spark.
eng::SceneObject& BuildBomb(eng::SceneObject& root);

/// A purple tile with the multiplier in raised white figures on top ("x2", "x3", ... "x10"),
/// 1.0 across and 0.62 thick, tipped toward the camera so that the figures read: 1.0 tall.
eng::SceneObject& BuildMultiplier(eng::SceneObject& root, int balls);

/// An open silver coil on a dark plate with an orange pad on top, 0.9 across and 0.9 tall.
eng::SceneObject& BuildSpring(eng::SceneObject& root);

/// A leaning stack of four gold coins, 0.85 across and 0.55 tall.
eng::SceneObject& BuildCoinStack(eng::SceneObject& root);

}  // namespace content
