#pragma once

namespace game {

/// The launch speed at a fixed elevation that lands a point mass `distance` away horizontally
/// and `height` higher (negative: lower) under `gravity` (negative). With a `step` above zero it
/// is the speed for the physics' semi-implicit steps of that length, which fly every launch as
/// the exact arc of a launch slower upward by gravity times half a step. A target at or above
/// the launch line cannot be reached at that angle: the speed is 0 and the ball drops.
float LaunchSpeed(float distance, float height, float angleRadians, float gravity, float step = 0);

}  // namespace game
